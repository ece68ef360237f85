// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thisettingsvalue.h"

#include "elements/core/services.h"
#include "elements/core/uitext.h"

#include <utility>

namespace velmo {

namespace {

constexpr char kFailureCaption[] = "String-Debug";
constexpr char kWriteFailed[] = QT_TRANSLATE_NOOP("velmo", "Не удалось произвести запись в реестр");

} // namespace

THISettingsValue::THISettingsValue(std::string key, std::string valueName,
                                   std::optional<std::string> text)
    : m_key(std::move(key))
    , m_valueName(std::move(valueName))
    , m_text(std::move(text))
{ }

TData THISettingsValue::stored() const
{
    // A missing value and an empty one read alike: the steps after a read only ask whether it
    // holds one particular text.
    std::string text = Services::settings().readString(m_key, m_valueName);
    return text.empty() ? TData() : TData(std::move(text));
}

void THISettingsValue::onWrite(const TData &value)
{
    const std::string text = m_text ? *m_text : value.toText();
    // The change that asked for the write has already happened; the user only learns that it
    // will not survive a restart, and the program goes on.
    if (!Services::settings().writeString(m_key, m_valueName, text))
        Services::messageBox().show(MessageOwner::ActiveWindow, kFailureCaption,
                                    translatedText(kWriteFailed));
}

} // namespace velmo
