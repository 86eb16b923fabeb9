// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ApplicationIcon.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

// The built-in images and the theme's carry the same name, so only the folder tells where an icon
// came from.
const QString iconName = QStringLiteral("io.github.i8080registers.TestIcon");

// Square images in folders named for their sizes, as the program carries them.
void writeImages(const QString &folder, const QList<int> &sizes)
{
    for (const int size : sizes) {
        const QString sized = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
        QVERIFY(QDir().mkpath(sized));
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(QStringLiteral("%1/%2.png").arg(sized, iconName)));
    }
}

QList<int> windowIconSizes()
{
    QList<int> sizes;
    // The images are square, so the width stands for the size.
    for (const QSize &size : QApplication::windowIcon().availableSizes())
        sizes.append(size.width());
    std::sort(sizes.begin(), sizes.end());
    // std::unique drops only neighbouring duplicates, hence the sort before it.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

} // namespace

class tst_WindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void smallSizesFirstEverySizeAfterTheFirstFrame_data();
    void smallSizesFirstEverySizeAfterTheFirstFrame();

private:
    std::unique_ptr<QTemporaryDir> folder;
};

void tst_WindowIcon::init()
{
    failOnUnexpectedWarnings();
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // Clears what an earlier row left, so that the sizes counted later come from this row's icon.
    QApplication::setWindowIcon(QIcon());
}

void tst_WindowIcon::cleanup()
{
    // The theme settings point into the folder, so they are reset before it is deleted.
    QIcon::setThemeSearchPaths({});
    QIcon::setThemeName(QString());
    folder.reset();
}

void tst_WindowIcon::smallSizesFirstEverySizeAfterTheFirstFrame_data()
{
    QTest::addColumn<QList<int>>("themeSizes");
    QTest::addColumn<QList<int>>("completeSizes");

    QTest::newRow("the theme lacks it: every size built in") << QList<int>{}
                                                              << QList<int>{16, 24, 32, 48, 64, 128};
    QTest::newRow("the theme has it: the theme's") << QList<int>{22, 256} << QList<int>{22, 256};
}

void tst_WindowIcon::smallSizesFirstEverySizeAfterTheFirstFrame()
{
    QFETCH(QList<int>, themeSizes);
    QFETCH(QList<int>, completeSizes);

    const QString builtIn = folder->filePath(QStringLiteral("builtin"));
    writeImages(builtIn, {16, 24, 32, 48, 64, 128});
    const QString theme = folder->filePath(QStringLiteral("icons/testtheme"));
    QVERIFY(QDir().mkpath(theme));
    QString directories;
    for (const int size : themeSizes) {
        writeImages(theme + QStringLiteral("/apps"), {size});
        // For 22 and 256 this gives "apps/22x22,apps/256x256,", the very folders writeImages has
        // just made; the sections written below bear the same names.
        directories += QStringLiteral("apps/%1x%1,").arg(size);
    }
    QFile index(theme + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write(QStringLiteral("[Icon Theme]\nName=testtheme\nDirectories=%1\n").arg(directories).toUtf8());
    for (const int size : themeSizes)
        index.write(QStringLiteral("[apps/%1x%1]\nSize=%1\nType=Fixed\n").arg(size).toUtf8());
    index.close();
    QIcon::setThemeSearchPaths({folder->filePath(QStringLiteral("icons"))});
    QIcon::setThemeName(QStringLiteral("testtheme"));

    // The parent deletes the icon at the latest when the application ends, should a failed check
    // return before the delete below.
    auto *icon = new ApplicationIcon(iconName, builtIn, qApp);
    const QList<int> firstSizes{16, 24, 32, 48};
    // The same four built-in sizes in both rows, even where the theme has the icon: 64, 128 and
    // the theme's own wait for the first frame.
    QCOMPARE(windowIconSizes(), firstSizes);

    // Not before the window has drawn itself.
    QWidget window;
    window.resize(100, 100);
    // Creates the native window without showing it; before that windowHandle() would be null.
    window.winId();
    icon->completeAfterFirstFrame(window.windowHandle());
    // Lets events run for a while, so that an icon completed too early would be noticed.
    QTest::qWait(50);
    QCOMPARE(windowIconSizes(), firstSizes);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Polled, since the completion may follow the exposure by some turns of the event loop.
    QTRY_COMPARE(windowIconSizes(), completeSizes);
    delete icon;
}

PROGRAM_TEST_MAIN(tst_WindowIcon)
#include "tst_windowicon.moc"
