// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/AccessibleFactory.h"

#include "accessibility/Announcer.h"
#include "accessibility/EditAccessible.h"
#include "accessibility/FormAccessible.h"
#include "accessibility/RadioButtonAccessible.h"
#include "controls/TEdit.h"
#include "controls/TForm.h"
#include "controls/TRadioButton.h"

#include <QAccessibleWidget>

#include <array>
#include <string_view>

namespace {

// Null when the object is not a Widget. programAccessible compares class names only as text, so
// this cast is what gives each maker its typed pointer.
template<typename Widget>
Widget *as(QObject *object)
{
    return qobject_cast<Widget *>(object);
}

// One row of the table: a class name as Qt reports it and the function that makes its interface.
// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
struct Maker
{
    std::string_view className;
    QAccessibleInterface *(*make)(QObject *object);
};

// Qt asks for each class of an object in turn, the most derived first.
constexpr std::array makers{
    Maker{"TForm", [](QObject *o) -> QAccessibleInterface * { return new FormAccessible(as<TForm>(o)); }},
    Maker{"TEdit", [](QObject *o) -> QAccessibleInterface * { return new EditAccessible(as<TEdit>(o)); }},
    Maker{"TRadioButton", [](QObject *o) -> QAccessibleInterface * {
        return new RadioButtonAccessible(as<TRadioButton>(o));
    }},
    Maker{"Announcer", [](QObject *o) -> QAccessibleInterface * {
        return new QAccessibleWidget(as<Announcer>(o), QAccessible::Notification);
    }},
};

QAccessibleInterface *programAccessible(const QString &className, QObject *object)
{
    // Null here means "not ours": Qt goes on to its other factories and to the object's base
    // classes.
    if (!object || !object->isWidgetType())
        return nullptr;
    for (const Maker &maker : makers) {
        // The match is exact, so a class derived from TEdit fails under its own name and matches
        // when Qt asks again with "TEdit".
        if (className == QLatin1String(maker.className.data(), qsizetype(maker.className.size())))
            return maker.make(object);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(programAccessible);
}
