// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's AT-SPI bridge warns on standard error each time a screen reader calls a method of the
// Application interface that Qt lacks: AT-SPI 2.5x clients ask every application for
// GetApplicationBusAddress, which Qt 6.11 does not have. The caller gets its error reply all
// the same; this drops that warning and passes every other message on.
void dropUnknownApplicationMethodWarnings();
