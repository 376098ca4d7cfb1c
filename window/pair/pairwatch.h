#pragma once

#include <QCoreApplication>

struct FileStamp;
class Form1;

// The pair kept safe from other programs and other windows: both files watched for changes made
// elsewhere, the translation locked for one window, and a save that would overwrite another
// program's changes asked about first.
class PairWatch {
    Q_DECLARE_TR_FUNCTIONS(PairWatch)
public:
    explicit PairWatch(Form1& form);

    void WatchPair();
    void PairChangedOnDisk(const QString& path, const FileStamp& now);
    bool MayOverwrite(const QString& path);
    bool TakePair(const QString& newPath);
    void TakePairBack();

private:
    void ReloadPair();

    Form1& m_form;
};
