#pragma once

// What quillomat-cli's exit status says; `--help` and the manual page list the same.
enum ExitStatus {
    Clean = 0,
    FoundProblems = 1,
    // A file cannot be read or written, or the command line is wrong.
    Failed = 2,
};
