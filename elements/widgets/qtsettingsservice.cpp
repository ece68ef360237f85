// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/qtsettingsservice.h"

#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace velmo {

namespace {

std::unique_ptr<QSettings> openStore()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER"),
                                       QSettings::NativeFormat);
#else
    // The folder is looked up each time rather than cached, so a changed XDG_CONFIG_HOME counts.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::make_unique<QSettings>(folder + QStringLiteral("/Velmo_calc.ini"),
                                       QSettings::IniFormat);
#endif
}

// "Software\Velmo_calc\view" and "1250" become "Software/Velmo_calc/view/1250".
QString settingsKey(const std::string &key, const std::string &valueName)
{
    QString path = QString::fromStdString(key).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path + QLatin1Char('/') + QString::fromStdString(valueName);
}

} // namespace

std::string QtSettingsService::readString(const std::string &key, const std::string &valueName)
{
    return openStore()->value(settingsKey(key, valueName)).toString().toStdString();
}

bool QtSettingsService::writeString(const std::string &key, const std::string &valueName,
                                    const std::string &value)
{
    const std::unique_ptr<QSettings> store = openStore();
    const QString path = settingsKey(key, valueName);
    const QString text = QString::fromStdString(value);
    // A value the store already holds is not written again: every start applies the saved modes
    // through the same writes, and that should leave the disk alone.
    if (store->status() == QSettings::NoError && store->contains(path)
        && store->value(path).toString() == text)
        return true;
    if (!store->isWritable())
        return false;
    store->setValue(path, text);
    store->sync();
    switch (store->status()) {
    case QSettings::NoError:
        return true;
    case QSettings::AccessError:
        return false;
    case QSettings::FormatError:
        break;
    }
    // The status keeps the first fault, so a file that could not be parsed hides how the write
    // went. A written store is one Qt made itself: it reads back cleanly and holds the value.
    const std::unique_ptr<QSettings> written = openStore();
    return written->value(path).toString() == text && written->status() == QSettings::NoError;
}

} // namespace velmo
