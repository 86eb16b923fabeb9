# SPDX-License-Identifier: GPL-3.0-or-later
"""The stored layout, panel/Unit1.ui (Qt Designer), read as the tests need it: every control's
name, class, place in the window's client area and caption."""

import collections
import xml.etree.ElementTree as ElementTree

# inside: the name of the control it stands in (a radio group), None for the form's own.
Control = collections.namedtuple("Control", "name kind x y width height caption inside")


def _caption(widget):
    caption = widget.find("property[@name='text']/string")
    if caption is None:
        caption = widget.find("property[@name='title']/string")
    return (caption.text or "") if caption is not None else ""


def controls(layout):
    """Every control that has a place, in the layout's order (a group before what it holds),
    its rectangle in the client area: a group's place added to those inside it."""
    found = []

    def walk(widget, dx, dy, inside):
        for child in widget.findall("widget"):
            rect = child.find("property[@name='geometry']/rect")
            x, y = dx, dy
            if rect is not None:
                x += int(rect.find("x").text)
                y += int(rect.find("y").text)
                found.append(Control(child.get("name"), child.get("class"), x, y, int(rect.find("width").text),
                                     int(rect.find("height").text), _caption(child), inside))
            walk(child, x, y, child.get("name"))

    walk(ElementTree.parse(layout).getroot().find("widget"), 0, 0, None)
    return found


def control_places(layout):
    """Each control's rectangle in the client area, by name."""
    return {control.name: (control.x, control.y, control.width, control.height) for control in controls(layout)}


def controls_extent(layout):
    """The client size the controls need: the far corner of the form's own controls."""
    own = [control for control in controls(layout) if control.inside is None]
    return (max((control.x + control.width for control in own), default=0),
            max((control.y + control.height for control in own), default=0))
