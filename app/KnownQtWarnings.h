// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drops the warnings Qt prints on standard error where nothing is amiss (each known by its
// category and its words, in a table) and passes every other message on. Safe to call again.
void dropKnownQtWarnings();
