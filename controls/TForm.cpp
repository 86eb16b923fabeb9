// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TForm.h"

#include "controls/FocusChain.h"
#include "desktop/WindowPlacement.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QKeyEvent>

#include <algorithm>
#include <cstdlib>

namespace {

void substituteLayoutFontOnce()
{
    static const bool done = [] {
        // The layout's font belongs to another platform; these share its proportions.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                    QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(done);
}

// Qt, given a family that is not installed, asks fontconfig for its fallbacks before it tries
// the substitutes, which costs the start a millisecond or two; the first installed stand-in
// is taken here instead.
QString installedFamily(const QString &family)
{
    const QStringList installed = QFontDatabase::families();
    auto spelledAsInstalled = [&installed](const QString &wanted) {
        const auto found = std::find_if(installed.begin(), installed.end(), [&wanted](const QString &name) {
            return name.compare(wanted, Qt::CaseInsensitive) == 0;
        });
        return found == installed.end() ? QString() : *found;
    };
    if (!spelledAsInstalled(family).isEmpty())
        return family;
    for (const QString &standIn : QFont::substitutes(family)) {
        if (const QString name = spelledAsInstalled(standIn); !name.isEmpty())
            return name;
    }
    return family;
}

} // namespace

TForm::TForm(QWidget *parent)
    : QWidget(parent), windowPlacement(new WindowPlacement(this))
{
    substituteLayoutFontOnce();
}

int TForm::left() const
{
    return windowPlacement->outerRect().left();
}

void TForm::setLeft(int left)
{
    QRect outer = windowPlacement->outerRect();
    outer.moveLeft(left);
    windowPlacement->setOuterRect(outer);
}

int TForm::top() const
{
    return windowPlacement->outerRect().top();
}

void TForm::setTop(int top)
{
    QRect outer = windowPlacement->outerRect();
    outer.moveTop(top);
    windowPlacement->setOuterRect(outer);
}

int TForm::outerWidth() const
{
    return windowPlacement->outerRect().width();
}

void TForm::setOuterWidth(int width)
{
    QRect outer = windowPlacement->outerRect();
    outer.setWidth(width);
    windowPlacement->setOuterRect(outer);
}

int TForm::outerHeight() const
{
    return windowPlacement->outerRect().height();
}

void TForm::setOuterHeight(int height)
{
    QRect outer = windowPlacement->outerRect();
    outer.setHeight(height);
    windowPlacement->setOuterRect(outer);
}

int TForm::fontHeight() const
{
    return -font().pixelSize();
}

void TForm::setFontHeight(int height)
{
    QFont sized = font();
    sized.setPixelSize(std::abs(height));
    setFont(sized);
}

void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    const QString family = installedFamily(font().family());
    if (family != font().family()) {
        QFont standIn = font();
        standIn.setFamily(family);
        setFont(standIn);
    }
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        focusAnyControl(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm::focusAnyControl(bool forward)
{
    QWidget *start = focusWidget() ? focusWidget() : this;
    QWidget *next = walkFocusChain(start, forward, [this](QWidget *candidate) {
        return candidate != this && isAncestorOf(candidate) && candidate->focusPolicy() != Qt::NoFocus
            && candidate->isEnabled() && candidate->isVisibleTo(this);
    });
    if (next)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
