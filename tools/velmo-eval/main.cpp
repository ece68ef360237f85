// velmo-eval [--radians] [EXPRESSION...]
//
// Prints one line per expression: its value in the calculator's number text form, or
// "error: syntax at N" / "error: calculation at N". With no EXPRESSION, reads one expression per
// line from standard input. All expressions share one engine, so "%0" is the previous result.

#include "evaluator/cp1251.h"
#include "evaluator/engine.h"
#include "evaluator/numbertext.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "usage: velmo-eval [--radians] [--] [EXPRESSION...]\n"
    "Evaluates each EXPRESSION (or each line of standard input when none is given) and\n"
    "prints its value, or \"error: syntax at N\" / \"error: calculation at N\".\n"
    "Angles are in degrees unless --radians is given. %0 is the previous result,\n"
    "%1 and %2 read as 0.\n"
    "Exit status: 0 when every expression succeeded, 1 when any failed, 2 on bad usage.\n";

enum ExitStatus {
    kAllSucceeded = 0,
    kSomeFailed = 1,
    kBadUsage = 2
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

} // namespace

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    velmo::AngleUnit unit = velmo::AngleUnit::Degrees;
    std::vector<std::string_view> expressions;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Only "--..." is an option, so that "-5" is an expression.
        if (optionsEnded || argument.substr(0, 2) != "--") {
            expressions.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--radians") {
            unit = velmo::AngleUnit::Radians;
        } else if (argument == "--help") {
            std::cout << kUsage;
            return kAllSucceeded;
        } else {
            std::cerr << "velmo-eval: unknown option " << argument << '\n' << kUsage;
            return kBadUsage;
        }
    }

    Evaluator evaluator(unit);
    bool allSucceeded = true;
    std::string output;
    if (!expressions.empty()) {
        for (const std::string_view expression : expressions)
            allSucceeded = evaluator.evaluate(expression, output) && allSucceeded;
        std::cout << output;
    } else {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            output.clear();
            allSucceeded = evaluator.evaluate(line, output) && allSucceeded;
            std::cout << output;
        }
    }
    std::cout.flush();
    return allSucceeded ? kAllSucceeded : kSomeFailed;
}
