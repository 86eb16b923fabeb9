// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;

// Shows the hint of the control that has the focus beside it, as hovering shows it to the
// mouse (Ctrl+F1 in GTK programs). Escape hides it, as does a move of the focus or a click.
// While it shows, a field's hint follows the field's text, whatever changed it, and its caret.
class FocusHint : public QObject
{
    Q_OBJECT

public:
    explicit FocusHint(QWidget *window);

    // False, showing nothing, when the control has no hint.
    bool show();
    // Moves the hint it showed, where that still shows, to where it belongs beside its
    // control, which has moved.
    void follow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ask(QWidget *control);
    bool isShown() const;
    void refresh();
    void forget();

    QWidget *window;
    QMetaObject::Connection textWatch;
    QMetaObject::Connection caretWatch;
    QPointer<QWidget> shownFor;
    QString shownText;
    QPoint belowControl; // the hint's place from its control's bottom-left corner
};
