// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QTranslator;

namespace velmo {

/// Loads the toolkit's own Russian texts (the edit boxes' context menus, standard dialogs) from
/// `folder`, by default Qt's translations folder, and returns the installed translator, owned by
/// the application. Returns null, and changes nothing, when the file is missing or unreadable: the
/// program then shows the toolkit's English texts. Call once after the application object exists,
/// in a Russian run only: the toolkit's texts are English as written.
QTranslator *installToolkitTranslation();
QTranslator *installToolkitTranslation(const QString &folder);

} // namespace velmo
