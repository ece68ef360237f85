// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ratioreporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace velmo::bench {

namespace {

// These must match the part after the slash in the registered benchmark names, because printRatios
// rebuilds the map keys from them.
constexpr const char *kOurs = "velmo";
constexpr const char *kPeer = "muparser";
constexpr const char *kFloor = "floor";

// Goals the evaluator is built to, shown beside the figures; never asserted.
constexpr double kOneShotRatioGoal = 30.0;
constexpr double kOneShotFloorGoal = 2.0;
constexpr double kFlatSumGoalMegabytes = 200.0;

// `format` must take exactly one double. snprintf cuts the text to 63 characters rather than run
// past the buffer.
std::string formatted(const char *format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    // The usual table comes first. The library calls this repeatedly as benchmarks finish, so the
    // figures are only collected here and compared in Finalize.
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // With --benchmark_repetitions the median, reported after the single runs, wins.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median))
            continue;
        const std::string name = run.run_name.str();
        // The last slash separates the evaluator from the case, so a case name may itself contain
        // slashes.
        const std::size_t slash = name.rfind('/');
        if (slash == std::string::npos)
            continue;
        const std::string caseName = name.substr(0, slash);
        // Keeps each case once, in order of first appearance; the map alone would give
        // alphabetical order.
        if (std::find(m_cases.begin(), m_cases.end(), caseName) == m_cases.end())
            m_cases.push_back(caseName);
        // A later report under the same name overwrites the earlier one, which is how the median
        // replaces the single runs.
        Timing &timing = m_timings[name];
        timing.cpuTime = run.GetAdjustedCPUTime();
        // The counter exists only for benchmarks that report processed bytes; the 0 stored
        // otherwise makes printSpeeds skip the entry.
        const auto bytes = run.counters.find("bytes_per_second");
        timing.bytesPerSecond = bytes == run.counters.end() ? 0.0 : bytes->second.value;
    }
}

void RatioReporter::Finalize()
{
    std::ostream &out = GetOutputStream();
    out << '\n';
    printRatios(out);
    printSpeeds(out);
    ConsoleReporter::Finalize();
}

void RatioReporter::printRatios(std::ostream &out) const
{
    out << "muparser time / velmo time (above 1: velmo is faster)\n";
    for (const std::string &caseName : m_cases) {
        const auto ours = m_timings.find(caseName + '/' + kOurs);
        const auto peer = m_timings.find(caseName + '/' + kPeer);
        // A case needs both timings and a positive divisor. With 60 for muparser and 2 for velmo
        // the line reads "30.0x".
        if (ours == m_timings.end() || peer == m_timings.end() || ours->second.cpuTime <= 0.0)
            continue;
        const double ratio = peer->second.cpuTime / ours->second.cpuTime;
        out << "  " << caseName << ": " << formatted("%.1f", ratio) << 'x';
        if (caseName == "OneShot")
            out << " (goal " << formatted("%.0f", kOneShotRatioGoal) << "x)";
        out << '\n';
    }
    out << "velmo time / floor time (scanning the numbers with std::from_chars alone)\n";
    for (const std::string &caseName : m_cases) {
        const auto ours = m_timings.find(caseName + '/' + kOurs);
        const auto floor = m_timings.find(caseName + '/' + kFloor);
        // Here the floor is the divisor, so smaller is better: 3 against a floor of 2 prints
        // "1.50x".
        if (ours == m_timings.end() || floor == m_timings.end() || floor->second.cpuTime <= 0.0)
            continue;
        out << "  " << caseName << ": "
            << formatted("%.2f", ours->second.cpuTime / floor->second.cpuTime) << "x (goal at most "
            << formatted("%.0f", kOneShotFloorGoal) << "x)\n";
    }
}

void RatioReporter::printSpeeds(std::ostream &out) const
{
    out << "reading speed in MB/s (10^6 bytes)\n";
    // Follows the map, so the lines are sorted by full name and not by running order.
    for (const auto &[name, timing] : m_timings) {
        if (timing.bytesPerSecond <= 0.0)
            continue;
        out << "  " << name << ": " << formatted("%.1f", timing.bytesPerSecond / 1e6);
        // The slash in the suffix restricts the goal to velmo's own runs, leaving out a name that
        // merely ends in the same letters.
        if (name.ends_with(std::string("/") + kOurs))
            out << " (goal " << formatted("%.0f", kFlatSumGoalMegabytes) << ")";
        out << '\n';
    }
}

} // namespace velmo::bench
