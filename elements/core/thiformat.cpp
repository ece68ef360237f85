// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thiformat.h"

#include <cassert>
#include <utility>

namespace velmo {

THIFormat::THIFormat(std::string mask, int argumentCount)
    : m_mask(std::move(mask))
    , m_arguments(argumentCount)
{ }

DataPoint &THIFormat::argument(int k)
{
    assert(k >= 1 && k <= static_cast<int>(m_arguments.size()));
    return m_arguments[k - 1];
}

std::string THIFormat::format(const std::string &mask, const std::vector<std::string> &texts)
{
    const std::size_t count = texts.size();
    std::string out;
    std::size_t i = 0;
    while (i < mask.size()) {
        if (mask[i] == '%') {
            // Take the longest run of digits that still names an argument, so %12 is argument 12
            // when there are twelve and argument 1 followed by "2" when there are fewer.
            std::size_t number = 0;
            std::size_t end = i + 1;
            while (end < mask.size() && mask[end] >= '0' && mask[end] <= '9'
                   && number * 10 + (mask[end] - '0') <= count) {
                number = number * 10 + (mask[end] - '0');
                ++end;
            }
            if (number >= 1) {
                out += texts[number - 1];
                i = end;
                continue;
            }
        }
        out += mask[i];
        ++i;
    }
    return out;
}

void THIFormat::onRun(const TData &value)
{
    std::vector<std::string> texts;
    texts.reserve(m_arguments.size());
    for (const DataPoint &argument : m_arguments)
        texts.push_back(argument.read(value).toText());
    result.fire(TData(format(m_mask, texts)));
}

} // namespace velmo
