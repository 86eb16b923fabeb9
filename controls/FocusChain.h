// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// The first widget after `from` (before it, going backwards) in the focus chain that
// `accepts`, going round at most once; null where there is none.
QWidget *walkFocusChain(QWidget *from, bool forward, const std::function<bool(QWidget *)> &accepts);
