// SPDX-License-Identifier: GPL-3.0-or-later
// velmo-eval [--radians] [EXPRESSION...]
//
// Prints one line per expression: its value in the calculator's number text form, or
// "error: syntax at N" / "error: calculation at N". With no EXPRESSION, reads one expression per
// line from standard input. All expressions share one engine, so "%0" is the previous result.

#include "evaluator/cp1251.h"
#include "evaluator/engine.h"
#include "evaluator/numbertext.h"
#include "tools/velmo-eval/blockio.h"
#include "velmo_identity.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "usage: velmo-eval [--radians] [--] [EXPRESSION...]\n"
    "       velmo-eval -h | --help | --version\n"
    "Evaluates each EXPRESSION (or each line of standard input when none is given) and\n"
    "prints its value, or \"error: syntax at N\" / \"error: calculation at N\".\n"
    "Angles are in degrees unless --radians is given. %0 is the previous result,\n"
    "%1 and %2 read as 0.\n"
    "Exit status: 0 when every expression succeeded, 1 when any failed, 2 on bad usage,\n"
    "3 when standard input could not be read or standard output could not be written.\n";

enum ExitStatus {
    kAllSucceeded = 0,
    kSomeFailed = 1,
    kBadUsage = 2,
    kInputOutputFailed = 3
};

/// The engine set up as the calculator's main window sets up its own: two arguments, default 0.
class Evaluator
{
public:
    explicit Evaluator(velmo::AngleUnit unit)
    {
        m_engine.setArgumentCount(2);
        m_engine.setDefaultValue(0.0);
        m_engine.setAngleUnit(unit);
    }

    /// Evaluates one UTF-8 expression and appends its answer line to `output`; returns whether
    /// it succeeded.
    bool evaluate(std::string_view utf8, std::string &output)
    {
        // ASCII reads the same in both encodings, and almost every line is ASCII.
        if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; }))
            m_engine.setExpression(utf8);
        else
            m_engine.setExpression(velmo::utf8ToWindows1251(utf8));
        const bool succeeded = m_engine.calculate();
        if (succeeded) {
            output += velmo::realToText(m_engine.result());
        } else {
            output += m_engine.errorKind() == velmo::ErrorKind::Syntax ? "error: syntax at "
                                                                       : "error: calculation at ";
            output += std::to_string(m_engine.errorPosition());
        }
        output += '\n';
        return succeeded;
    }

private:
    velmo::Engine m_engine;
};

void reportFailure(const char *what, int error)
{
    std::fprintf(stderr, "velmo-eval: cannot %s: %s\n", what, std::strerror(error));
}

/// Writes `text` and flushes it; a full disk or a closed pipe (with SIGPIPE ignored) is reported.
bool print(velmo::eval::BlockWriter &output, std::string_view text)
{
    if (output.append(text) && output.flush())
        return true;
    reportFailure("write standard output", output.error());
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    velmo::eval::BlockWriter output(1);
    velmo::AngleUnit unit = velmo::AngleUnit::Degrees;
    std::vector<std::string_view> expressions;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Only "--..." and "-h" are options, so that "-5" is an expression.
        if (optionsEnded || (argument.substr(0, 2) != "--" && argument != "-h")) {
            expressions.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--radians") {
            unit = velmo::AngleUnit::Radians;
        } else if (argument == "--help" || argument == "-h") {
            return print(output, kUsage) ? kAllSucceeded : kInputOutputFailed;
        } else if (argument == "--version") {
            return print(output, std::string("velmo-eval ") + velmo::kVersion + '\n')
                ? kAllSucceeded
                : kInputOutputFailed;
        } else {
            std::fprintf(stderr, "velmo-eval: unknown option %.*s\n%.*s", int(argument.size()),
                         argument.data(), int(kUsage.size()), kUsage.data());
            return kBadUsage;
        }
    }

    Evaluator evaluator(unit);
    bool allSucceeded = true;
    std::string answer;
    const auto evaluate = [&](std::string_view expression) {
        answer.clear();
        allSucceeded = evaluator.evaluate(expression, answer) && allSucceeded;
        return output.append(answer);
    };
    if (!expressions.empty()) {
        for (const std::string_view expression : expressions) {
            if (!evaluate(expression))
                break;
        }
    } else {
        // The answers so far go out before each read that may wait, so that a program talking to
        // this one a line at a time has its answer before it sends the next line.
        velmo::eval::LineReader input(0);
        std::string_view line;
        while (input.next(line, [&] { return output.flush(); })) {
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (!evaluate(line))
                break;
        }
        if (input.error() != 0) {
            output.flush();
            reportFailure("read standard input", input.error());
            return kInputOutputFailed;
        }
    }
    if (!output.flush()) {
        reportFailure("write standard output", output.error());
        return kInputOutputFailed;
    }
    return allSucceeded ? kAllSucceeded : kSomeFailed;
}
