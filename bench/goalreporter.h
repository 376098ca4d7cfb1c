#pragma once

#include <benchmark/benchmark.h>
#include <map>

// Keeps each figure as the goals read it: with repetitions, the median of the repetitions.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !Times.count(run.run_name.str()))
                Times[run.run_name.str()] = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                Times[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> Times;
};
