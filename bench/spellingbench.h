#pragma once

#include <map>
#include <string>

// The spelling's figures and their goals, printed after the run.
void PrintSpellingGoals(std::map<std::string, double>& times);
