#pragma once

#include "pairlock.h"
#include "safewrite.h"

#include <QStringList>
#include <optional>

// The one way a command writes its result. "-" (or no path) is standard output; any other path
// is a file written as WriteFileSafely writes it, which keeps links, owners, devices and pipes.
// The output is never one of the files the command reads, by any name or link: writing over
// an input would destroy what the result was made from. A translation written in place is
// locked the way a window editing it locks it.
class CommandOutput {
public:
    // `inputs`: the files the command reads. With `inPlace`, the command reads `path` too and
    // writes over it on purpose, once it holds its lock; `inputs` then name the others.
    explicit CommandOutput(
        const QString& path = {}, const QStringList& inputs = {}, bool inPlace = false);
    ~CommandOutput();
    CommandOutput(CommandOutput&& other) noexcept;
    CommandOutput& operator=(CommandOutput&&) = delete;

    bool ToStandardOutput() const;
    const QString& Path() const { return m_path; }

    // Called before the command reads or writes anything: why the output may not be written,
    // or nothing when it may. A file written in place stays locked until this is destroyed; a
    // pipe is opened now, so that one nobody reads refuses the command before it starts.
    std::optional<QString> Claim();
    // Makes `bytes` the content of the output file; for a claimed file output only.
    WrittenFile Write(const QByteArray& bytes);

private:
    QString m_path;
    QStringList m_inputs;
    bool m_inPlace = false;
    PairLock m_lock;
    // The pipe or device that Claim opened, until it is written.
    int m_opened = -1;
};

// Whether writing to `output` would write over the file at `input`: the same file through any
// name, symbolic or hard link, or, where neither exists yet, the same place.
bool WritesOver(const QString& output, const QString& input);
