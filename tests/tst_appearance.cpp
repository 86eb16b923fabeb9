// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/Contrast.h"
#include "appearance/DesktopColorScheme.h"
#include "appearance/SchemePalette.h"
#include "controls/TEdit.h"
#include "panel/Unit1.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>

#include <memory>

namespace {

QColor blend(const QColor &under, const QColor &over, qreal share)
{
    return QColor::fromRgbF(under.redF() * (1 - share) + over.redF() * share,
                            under.greenF() * (1 - share) + over.greenF() * share,
                            under.blueF() * (1 - share) + over.blueF() * share);
}

// On the pixels: the commonest colour is the background, the one that stands out most the text.
double drawnContrast(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    // bottom() and right() are the last row and column inside a QRect, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // On a tie the colour met first wins, and the order of a QHash is arbitrary, so the area
        // should hold clearly more background than text.
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // 1 is the ratio of a colour to itself, so an area with nothing drawn on it returns 1.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, Contrast::ratio(QColor(it.key()), QColor(background)));
    return best;
}

} // namespace

// Checks that text stays readable in the light and the dark scheme and that the right scheme is
// chosen. The measure itself, Contrast::ratio, is tested against known values and then applied to
// the palettes, to the fields of a built form and to the pixels of a field just incremented. The
// remaining tests cover how a user's own choice of look is recognised, what happens without a
// session bus, and that a palette does not depend on the one in force. Several tests replace the
// application's palette, state shared by the whole run, so init saves it and cleanup puts it back.
class tst_Appearance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void contrastMeasure_data();
    void contrastMeasure();
    void textRoles_data();
    void textRoles();
    void disabledTextGreyed_data();
    void disabledTextGreyed();
    void fieldsInEachScheme_data();
    void fieldsInEachScheme();
    void marksDrawnReadable_data();
    void marksDrawnReadable();
    void userChoosesLook_data();
    void userChoosesLook();
    void userChoosesLookByEnvironment_data();
    void userChoosesLookByEnvironment();
    void noBusMeansLightAtOnce();
    void schemeWhateverIsInForce_data();
    void schemeWhateverIsInForce();

private:
    // A copy taken at the start of each run, so one row's scheme does not leak into the next.
    QPalette original;
};

void tst_Appearance::init()
{
    failOnUnexpectedWarnings();
    original = QApplication::palette();
}

void tst_Appearance::cleanup()
{
    QApplication::setPalette(original);
}

void tst_Appearance::contrastMeasure_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("expected");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same grey") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
    QTest::newRow("white on #777777, WCAG's own example") << QColor(Qt::white) << QColor(0x77, 0x77, 0x77) << 4.48;
    // Magenta is full red plus full blue, with a relative luminance of 0.2126 + 0.0722 = 0.2848.
    // Against black that gives (0.2848 + 0.05) / 0.05, about 6.70.
    QTest::newRow("black on magenta") << QColor(Qt::black) << QColor(Qt::magenta) << 6.70;
}

void tst_Appearance::contrastMeasure()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, expected);
    // The expected values are rounded to two decimals, so the comparison allows a difference below
    // 0.01.
    QVERIFY2(qAbs(Contrast::ratio(first, second) - expected) < 0.01, qPrintable(QString::number(Contrast::ratio(first, second))));
    // The ratio must not depend on which colour comes first; callers here pass text and background
    // without sorting them by lightness.
    QCOMPARE(Contrast::ratio(second, first), Contrast::ratio(first, second));
}

void tst_Appearance::textRoles_data()
{
    QTest::addColumn<ColorScheme>("scheme");
    QTest::addColumn<QPalette::ColorGroup>("group");
    QTest::addColumn<QPalette::ColorRole>("text");
    QTest::addColumn<QPalette::ColorRole>("background");
    // Each entry names a text role with the background it is drawn on, and the group says in which
    // state of the window or control. The eleven entries are crossed with the two schemes, which
    // gives 22 rows with names such as "dark, selection".
    const struct
    {
        const char *name;
        QPalette::ColorGroup group;
        QPalette::ColorRole text, background;
    } pairs[] = {
        {"caption", QPalette::Active, QPalette::WindowText, QPalette::Window},
        {"caption, window inactive", QPalette::Inactive, QPalette::WindowText, QPalette::Window},
        {"field", QPalette::Active, QPalette::Text, QPalette::Base},
        {"field, window inactive", QPalette::Inactive, QPalette::Text, QPalette::Base},
        {"button", QPalette::Active, QPalette::ButtonText, QPalette::Button},
        {"selection", QPalette::Active, QPalette::HighlightedText, QPalette::Highlight},
        {"tooltip and hint", QPalette::Inactive, QPalette::ToolTipText, QPalette::ToolTipBase},
        {"placeholder", QPalette::Active, QPalette::PlaceholderText, QPalette::Base},
        {"disabled caption", QPalette::Disabled, QPalette::WindowText, QPalette::Window},
        {"disabled field", QPalette::Disabled, QPalette::Text, QPalette::Base},
        {"disabled button", QPalette::Disabled, QPalette::ButtonText, QPalette::Button},
    };
    for (const auto scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        for (const auto &pair : pairs) {
            QTest::addRow("%s, %s", scheme == ColorScheme::Dark ? "dark" : "light", pair.name)
                << scheme << pair.group << pair.text << pair.background;
        }
    }
}

void tst_Appearance::textRoles()
{
    QFETCH(ColorScheme, scheme);
    QFETCH(QPalette::ColorGroup, group);
    QFETCH(QPalette::ColorRole, text);
    QFETCH(QPalette::ColorRole, background);
    const QPalette palette = schemePalette(scheme);
    const double ratio = Contrast::ratio(palette.color(group, text), palette.color(group, background));
    // The message carries the measured ratio to two decimals, so a failing row shows how far the
    // colour is off.
    QVERIFY2(ratio >= Contrast::minimumForText, qPrintable(QStringLiteral("%1:1").arg(ratio, 0, 'f', 2)));
}

// Three kinds of text in two schemes give six rows. No group column is needed, since the test
// compares the disabled and the active group itself.
void tst_Appearance::disabledTextGreyed_data()
{
    QTest::addColumn<ColorScheme>("scheme");
    QTest::addColumn<QPalette::ColorRole>("text");
    QTest::addColumn<QPalette::ColorRole>("background");
    const struct
    {
        const char *name;
        QPalette::ColorRole text, background;
    } pairs[] = {
        {"caption", QPalette::WindowText, QPalette::Window},
        {"field", QPalette::Text, QPalette::Base},
        {"button", QPalette::ButtonText, QPalette::Button},
    };
    for (const auto scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        for (const auto &pair : pairs) {
            QTest::addRow("%s, %s", scheme == ColorScheme::Dark ? "dark" : "light", pair.name)
                << scheme << pair.text << pair.background;
        }
    }
}

// A disabled control's text stands out less than an enabled one's, readable still (above).
void tst_Appearance::disabledTextGreyed()
{
    QFETCH(ColorScheme, scheme);
    QFETCH(QPalette::ColorRole, text);
    QFETCH(QPalette::ColorRole, background);
    const QPalette palette = schemePalette(scheme);
    // Text and background both come from the group asked for, because a disabled control may have
    // a background of its own.
    const auto contrast = [&](QPalette::ColorGroup group) {
        return Contrast::ratio(palette.color(group, text), palette.color(group, background));
    };
    // Strictly less, so a palette that does not grey disabled text at all fails. Together with
    // textRoles() this puts the disabled contrast between the required minimum and the enabled
    // one.
    QVERIFY2(contrast(QPalette::Disabled) < contrast(QPalette::Active),
             qPrintable(QStringLiteral("%1:1 disabled, %2:1 enabled").arg(contrast(QPalette::Disabled)).arg(contrast(QPalette::Active))));
}

void tst_Appearance::fieldsInEachScheme_data()
{
    QTest::addColumn<ColorScheme>("scheme");
    QTest::newRow("light") << ColorScheme::Light;
    QTest::newRow("dark") << ColorScheme::Dark;
}

// The pair fields keep their own colour; their digits stay readable on it in either scheme,
// and so does the hidden selection, drawn in the field's own colours.
void tst_Appearance::fieldsInEachScheme()
{
    QFETCH(ColorScheme, scheme);
    // Set before the form is constructed, so its fields take their colours under the scheme being
    // tested.
    QApplication::setPalette(schemePalette(scheme));
    TForm1 form;
    for (const QString &name : registerFieldNames()) {
        const auto *field = form.findChild<TEdit *>(name);
        // Both groups are measured, since a window that loses the focus switches its fields to the
        // inactive colours.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QPalette &colours = field->palette();
            const double ratio = Contrast::ratio(colours.color(group, QPalette::Text), colours.color(group, QPalette::Base));
            QVERIFY2(ratio >= Contrast::minimumForText, qPrintable(QStringLiteral("%1 %2:1").arg(name).arg(ratio)));
        }
    }
    const QPalette pair = form.findChild<TEdit *>("nmeBCreg")->palette();
    // The pair fields keep black on magenta in both schemes, a pair of colours contrastMeasure()
    // puts at about 6.70. An ordinary field such as B follows the scheme's base colour instead.
    QCOMPARE(pair.color(QPalette::Base), QColor(Qt::magenta));
    QCOMPARE(pair.color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(form.findChild<TEdit *>("nmeBreg")->palette().color(QPalette::Base),
             schemePalette(scheme).color(QPalette::Base));
}

// One field on the scheme's own background and one on magenta, since the tint of a mark depends on
// the colour beneath it.
void tst_Appearance::marksDrawnReadable_data()
{
    QTest::addColumn<ColorScheme>("scheme");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::newRow("light, B") << ColorScheme::Light << "nmeBreg" << "btnIncB";
    QTest::newRow("dark, B") << ColorScheme::Dark << "nmeBreg" << "btnIncB";
    QTest::newRow("light, magenta BC") << ColorScheme::Light << "nmeBCreg" << "btnIncBC";
    QTest::newRow("dark, magenta BC") << ColorScheme::Dark << "nmeBCreg" << "btnIncBC";
}

// The digits an increment changed, drawn on their tint, measured on the pixels.
void tst_Appearance::marksDrawnReadable()
{
    QFETCH(ColorScheme, scheme);
    QFETCH(QString, field);
    QFETCH(QString, button);
    QApplication::setPalette(schemePalette(scheme));
    TForm1 form;
    form.show();
    // The window must be on screen before sizes and focus can be relied on.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *edit = form.findChild<TEdit *>(field);
    // Ones with a single zero at the end, as long as the field's present text: 11111110 for eight
    // digits. Adding one gives 11111111, with no carry, so the last digit is the one that changes.
    edit->setText(QString(edit->text().size() - 1, QLatin1Char('1')) + QLatin1Char('0'));
    auto *increment = form.findChild<QWidget *>(button);
    increment->setFocus(Qt::TabFocusReason);
    QTest::keyClick(increment, Qt::Key_Space);
    // Makes sure the increment really happened; otherwise the pixels measured below would belong
    // to an unmarked digit.
    QVERIFY(edit->text().endsWith(QLatin1Char('1')));
    const QImage image = edit->grab().toImage();
    // grab() returns device pixels while fonts and rectangles are measured in logical ones, so the
    // coordinates are multiplied by this ratio.
    const qreal ratio = image.devicePixelRatio();
    // The last digit alone: marked, on its tint.
    const int digit = edit->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const QRect contents = edit->rect().adjusted(1, 1, -1, -1); // inside the field's border
    constexpr int lineEditMargin = 2; // QLineEdit's own, left of the text
    // Where the text ends, provided it is left-aligned and fits without scrolling.
    const int right = contents.left() + lineEditMargin + edit->fontMetrics().horizontalAdvance(edit->text());
    // With digits 8 wide, eight of them and a ratio of 1, right is 1 + 2 + 64 = 67 and the area
    // spans x from 59 to 66. The corners of a QRect are inclusive, hence the - 1. Two pixels are
    // left out at the top and bottom.
    const QRect lastDigit(QPoint(int((right - digit) * ratio), int((contents.top() + 2) * ratio)),
                          QPoint(int(right * ratio) - 1, int((contents.bottom() - 2) * ratio)));
    // Worked out from the palette and not read from the field, so the 0.3 matches the screen only
    // while the field paints its marks with the same share.
    const QColor tint = blend(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Highlight), 0.3);
    QVERIFY2(Contrast::ratio(edit->palette().color(QPalette::Text), tint) >= Contrast::minimumForText,
             "the mark's colours");
    // The palette check above covers the intended colours; this one covers what was really drawn,
    // with font smoothing included.
    const double drawn = drawnContrast(image, lastDigit);
    QVERIFY2(drawn >= Contrast::minimumForText, qPrintable(QStringLiteral("%1:1 on the pixels").arg(drawn)));
}

// The option counts with one dash or two, and with its value attached or separate. A longer word
// such as -styles does not count, and neither does the first argument, which is the program's
// name.
void tst_Appearance::userChoosesLook_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("no options") << QStringList{"i8080-registers"} << false;
    QTest::newRow("-style fusion") << QStringList{"i8080-registers", "-style", "fusion"} << true;
    QTest::newRow("-style=windows") << QStringList{"i8080-registers", "-style=windows"} << true;
    QTest::newRow("--style") << QStringList{"i8080-registers", "--style", "fusion"} << true;
    QTest::newRow("-stylesheet") << QStringList{"i8080-registers", "-stylesheet", "my.qss"} << true;
    QTest::newRow("a word that begins like it") << QStringList{"i8080-registers", "-styles"} << false;
    QTest::newRow("the program's own name") << QStringList{"-style"} << false;
}

void tst_Appearance::userChoosesLook()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, chosen);
    // The rows expecting false hold only while QT_QPA_PLATFORMTHEME and QT_STYLE_OVERRIDE are
    // unset, as either of them counts as a choice by itself.
    QCOMPARE(DesktopColorScheme::userChoosesLook(arguments), chosen);
}

// Either variable alone is the user's choice of a look, whatever the arguments.
void tst_Appearance::userChoosesLookByEnvironment_data()
{
    QTest::addColumn<QByteArray>("platformTheme");
    QTest::addColumn<QByteArray>("styleOverride");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("neither") << QByteArray() << QByteArray() << false;
    QTest::newRow("a platform theme") << QByteArray("gtk3") << QByteArray() << true;
    QTest::newRow("a style override") << QByteArray() << QByteArray("fusion") << true;
    QTest::newRow("both") << QByteArray("gtk3") << QByteArray("fusion") << true;
}

void tst_Appearance::userChoosesLookByEnvironment()
{
    QFETCH(QByteArray, platformTheme);
    QFETCH(QByteArray, styleOverride);
    QFETCH(bool, chosen);
    // An empty value stands for "not set" and removes the variable.
    const auto setOrUnset = [](const char *name, const QByteArray &value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    // The environment belongs to the whole process, so the values found here are put back for the
    // tests that follow.
    const QByteArray themeBefore = qgetenv("QT_QPA_PLATFORMTHEME");
    const QByteArray styleBefore = qgetenv("QT_STYLE_OVERRIDE");
    setOrUnset("QT_QPA_PLATFORMTHEME", platformTheme);
    setOrUnset("QT_STYLE_OVERRIDE", styleOverride);
    const bool got = DesktopColorScheme::userChoosesLook({"i8080-registers"});
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the row's values in place.
    setOrUnset("QT_QPA_PLATFORMTHEME", themeBefore);
    setOrUnset("QT_STYLE_OVERRIDE", styleBefore);
    QCOMPARE(got, chosen);
}

// With no session bus there is nobody to ask: light at once, no waiting.
void tst_Appearance::noBusMeansLightAtOnce()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    // Starts from dark, so that the light palette checked at the end must have been applied by the
    // scheme object.
    QApplication::setPalette(schemePalette(ColorScheme::Dark));
    QElapsedTimer took;
    // Started before the construction, so time spent connecting there counts towards the bound as
    // well.
    took.start();
    DesktopColorScheme scheme({}, nullptr);
    scheme.awaitFirstAnswer();
    QVERIFY2(took.elapsed() < DesktopColorScheme::firstAnswerBoundMs, qPrintable(QString::number(took.elapsed())));
    // The reported scheme stays "no preference" although the palette is the light one: the two are
    // checked separately because the fallback does not pass for the user's wish.
    QCOMPARE(scheme.scheme(), ColorScheme::NoPreference);
    QCOMPARE(QApplication::palette().color(QPalette::Window), schemePalette(ColorScheme::Light).color(QPalette::Window));
}

// All four combinations of wanted scheme and scheme in force.
void tst_Appearance::schemeWhateverIsInForce_data()
{
    QTest::addColumn<ColorScheme>("wanted");
    QTest::addColumn<ColorScheme>("inForce");
    QTest::newRow("light while dark is in force") << ColorScheme::Light << ColorScheme::Dark;
    QTest::newRow("light while light is in force") << ColorScheme::Light << ColorScheme::Light;
    QTest::newRow("dark while dark is in force") << ColorScheme::Dark << ColorScheme::Dark;
    QTest::newRow("dark while light is in force") << ColorScheme::Dark << ColorScheme::Light;
}

// Turning back to light happens while the application's palette, and where Qt has one its
// own colour scheme, still say dark: the palette made then is the one made from nothing.
void tst_Appearance::schemeWhateverIsInForce()
{
    QFETCH(ColorScheme, wanted);
    QFETCH(ColorScheme, inForce);
    // Built before anything is changed, as the reference for the palette made later under the
    // other scheme.
    const QPalette expected = schemePalette(wanted);
    QApplication::setPalette(schemePalette(inForce));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QStyleHints *hints = QGuiApplication::styleHints();
    const Qt::ColorScheme schemeBefore = hints->colorScheme();
    // Sets Qt's own scheme as well as the palette, since either could influence a palette made
    // afterwards. The setter exists from Qt 6.8 on, hence the version check.
    hints->setColorScheme(inForce == ColorScheme::Dark ? Qt::ColorScheme::Dark : Qt::ColorScheme::Light);
    // A scope guard, because a failing QVERIFY2 leaves the slot early. It captures by reference
    // and so must be declared after hints and schemeBefore.
    const auto restore = qScopeGuard([&] { hints->setColorScheme(schemeBefore); });
#endif
    const QPalette made = schemePalette(wanted);
    // Goes through each role in the three groups, so a single colour taken over from the scheme in
    // force is reported by group and role.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = QPalette::ColorRole(role);
            QVERIFY2(made.color(group, colourRole) == expected.color(group, colourRole),
                     qPrintable(QStringLiteral("group %1 role %2: %3, not %4").arg(group).arg(role)
                                    .arg(made.color(group, colourRole).name(QColor::HexArgb),
                                         expected.color(group, colourRole).name(QColor::HexArgb))));
        }
    }
    // Equality alone would also hold if both palettes were wrong in the same way, so the window
    // colour must be truly dark (below 0.3) or truly light (above 0.7).
    const double windowLightness = made.color(QPalette::Window).lightnessF();
    QVERIFY2(wanted == ColorScheme::Dark ? windowLightness < 0.3 : windowLightness > 0.7,
             qPrintable(made.color(QPalette::Window).name()));
}

PROGRAM_TEST_MAIN(tst_Appearance)
#include "tst_appearance.moc"
