/*
 * Returns this process's peak resident memory in KiB from the VmHWM line of /proc/self/status, or
 * -1 if it is not found.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

// VmHWM of this process, in KiB.
inline long PeakResidentKiB()
{
    FILE* status = fopen("/proc/self/status", "r");
    char line[256];
    long kib = -1;
    while (status && fgets(line, sizeof line, status)) {
        if (strncmp(line, "VmHWM:", 6) == 0)
            kib = atol(line + 6);
    }
    if (status)
        fclose(status);
    return kib;
}
