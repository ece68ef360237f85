// SPDX-License-Identifier: GPL-3.0-or-later
// velmo-eval [--radians] [EXPRESSION...]
//
// Prints one line per expression: its value in the calculator's number text form, or
// "error: syntax at N" / "error: calculation at N". With no EXPRESSION, reads one expression per
// line from standard input. All expressions share one engine, so "%0" is the previous result.

#include "evaluator/cp1251.h"
#include "evaluator/engine.h"
#include "evaluator/numbertext.h"
#include "velmo_identity.h"

#include <cerrno>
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

    /// Evaluates one UTF-8 expression and prints its line; returns whether it succeeded.
    bool evaluate(std::string_view utf8, std::string &output)
    {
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

/// Writes and flushes at once, so that a full disk or a closed pipe (with SIGPIPE ignored) is
/// noticed at the line that failed rather than never.
bool print(std::string_view text)
{
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
        return true;
    reportFailure("write standard output", errno != 0 ? errno : EIO);
    return false;
}

/// Reads one line without its line break; false at the end of the input or on a read error,
/// which `failed` tells apart.
bool readLine(std::string &line, bool &failed)
{
    line.clear();
    errno = 0;
    int c;
    while ((c = std::getc(stdin)) != EOF) {
        if (c == '\n')
            return true;
        line += char(c);
    }
    if (std::ferror(stdin)) {
        reportFailure("read standard input", errno != 0 ? errno : EIO);
        failed = true;
        return false;
    }
    // The last line needs no line break.
    return !line.empty();
}

} // namespace

int main(int argc, char **argv)
{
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
            return print(kUsage) ? kAllSucceeded : kInputOutputFailed;
        } else if (argument == "--version") {
            return print(std::string("velmo-eval ") + velmo::kVersion + '\n') ? kAllSucceeded
                                                                              : kInputOutputFailed;
        } else {
            std::fprintf(stderr, "velmo-eval: unknown option %.*s\n%.*s", int(argument.size()),
                         argument.data(), int(kUsage.size()), kUsage.data());
            return kBadUsage;
        }
    }

    Evaluator evaluator(unit);
    bool allSucceeded = true;
    std::string output;
    if (!expressions.empty()) {
        for (const std::string_view expression : expressions)
            allSucceeded = evaluator.evaluate(expression, output) && allSucceeded;
        if (!print(output))
            return kInputOutputFailed;
    } else {
        std::string line;
        bool readFailed = false;
        while (readLine(line, readFailed)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            output.clear();
            allSucceeded = evaluator.evaluate(line, output) && allSucceeded;
            if (!print(output))
                return kInputOutputFailed;
        }
        if (readFailed)
            return kInputOutputFailed;
    }
    return allSucceeded ? kAllSucceeded : kSomeFailed;
}
