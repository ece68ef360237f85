// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/fuzzinput.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmo::fuzz {

namespace {

// FNV-1a: any cheap hash will do, it only spreads the settings over plain-text inputs.
uint32_t hashOf(std::string_view text)
{
    uint32_t hash = 2166136261u;
    for (const char c : text)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

void applySettings(FuzzInput &input, uint32_t bits)
{
    input.argumentCount = (bits & 1u) ? 3 : 2;
    input.angleUnit = (bits & 2u) ? AngleUnit::Radians : AngleUnit::Degrees;
}

void settingsFromText(FuzzInput &input)
{
    const uint32_t hash = hashOf(input.text);
    applySettings(input, hash);
    input.defaultValue = static_cast<double>(static_cast<int>((hash >> 2) % 7) - 3);
    // Sparse on purpose: about one read in sixteen fails.
    input.failurePattern = (hash >> 5) & (hash >> 11) & (hash >> 17) & (hash >> 23);
    input.values = {2.5, -7.0, 1e10, 0.1};
}

void settingsFromTail(FuzzInput &input, const uint8_t *tail, std::size_t size)
{
    uint8_t settings[5] = {};
    std::memcpy(settings, tail, size < sizeof settings ? size : sizeof settings);
    applySettings(input, settings[0]);
    std::memcpy(&input.failurePattern, settings + 1, sizeof input.failurePattern);
    for (std::size_t at = sizeof settings; at + sizeof(double) <= size; at += sizeof(double)) {
        double value;
        std::memcpy(&value, tail + at, sizeof value);
        input.rawDoubles.push_back(value);
    }
    // The default value is a setting of the program and always finite; argument values need not
    // be, the engine turns a value that is not finite into a calculation error.
    input.values = input.rawDoubles;
    const auto finite = std::find_if(input.values.begin(), input.values.end(),
                                     [](double value) { return std::isfinite(value); });
    if (finite != input.values.end()) {
        input.defaultValue = *finite;
        input.values.erase(finite);
    }
    if (input.values.empty())
        input.values = {1.0};
}

} // namespace

FuzzInput splitFuzzInput(const uint8_t *data, std::size_t size)
{
    FuzzInput input;
    const char *bytes = reinterpret_cast<const char *>(data);
    const void *zero = size == 0 ? nullptr : std::memchr(bytes, 0, size);
    const std::size_t textSize = zero ? static_cast<const char *>(zero) - bytes : size;
    input.text = std::string_view(bytes, textSize);
    if (zero)
        settingsFromTail(input, data + textSize + 1, size - textSize - 1);
    else
        settingsFromText(input);
    return input;
}

} // namespace velmo::fuzz
