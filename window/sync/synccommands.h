#pragma once

#include <QCoreApplication>

class Form1;
struct SyncResult;

// Rewriting the translation in its original's layout by key, and the previous original that
// tells which kept values translate a text that has changed since.
class SyncCommands {
    Q_DECLARE_TR_FUNCTIONS(SyncCommands)
public:
    explicit SyncCommands(Form1& form);

    void SyncWithOriginal();
    void SyncWithPreviousOriginal();
    // The table's marks of changed originals follow the previous original, if the user named one.
    void ShowChangedOriginals();

private:
    void ApplySync(const SyncResult& synced);

    Form1& m_form;
};
