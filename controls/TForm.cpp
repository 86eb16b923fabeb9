#include "TForm.h"

#include <QEvent>
#include <QFont>

#include <cstdlib>

namespace {

void addFontSubstitutes()
{
    // The layout's font belongs to another platform; these share its proportions.
    static const bool added = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                    QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(added);
}

} // namespace

TForm::TForm(QWidget *parent)
    : QWidget(parent)
{
    addFontSubstitutes();
}

void TForm::setLeft(int left)
{
    outer.moveLeft(left);
    move(outer.topLeft());
}

void TForm::setTop(int top)
{
    outer.moveTop(top);
    move(outer.topLeft());
}

void TForm::setOuterWidth(int width)
{
    outer.setWidth(width);
    resize(outer.size() - fittedFrame);
}

void TForm::setOuterHeight(int height)
{
    outer.setHeight(height);
    resize(outer.size() - fittedFrame);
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

bool TForm::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        fitClientToFrame();
        break;
    default:
        break;
    }
    return handled;
}

void TForm::fitClientToFrame()
{
    // Only a change of frame refits, so that the user's own resizing stands.
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame == fittedFrame || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    fittedFrame = frame;
    resize(outer.size() - frame);
}
