// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

namespace artgen {

/// The legend lines, one notation per line, as the legend dialog lists them.
QStringList legendLines();

/// The legend as stored in STR1: Windows-1251 lines joined by CR LF, then one zero byte.
/// Returns an empty array if a line has a character outside the code page.
QByteArray encodeLegend(const QStringList &lines);

} // namespace artgen
