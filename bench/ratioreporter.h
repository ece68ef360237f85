// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace velmo::bench {

/// The console report, followed by a summary: for every case timed on both evaluators
/// ("<case>/velmo" and "<case>/muparser"), how many times longer muparser takes; for every case
/// timed beside its floor ("<case>/floor"), how many times longer velmo takes; and the reading
/// speed of the flat sums, each beside its goal.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    struct Timing
    {
        double cpuTime = 0.0;        ///< per iteration, in the run's time unit
        double bytesPerSecond = 0.0; ///< 0 when the case reads no text
    };

    void printRatios(std::ostream &out) const;
    void printSpeeds(std::ostream &out) const;

    std::map<std::string, Timing> m_timings; ///< by full name, e.g. "OneShot/velmo"
    std::vector<std::string> m_cases;        ///< "OneShot", in the order they ran
};

} // namespace velmo::bench
