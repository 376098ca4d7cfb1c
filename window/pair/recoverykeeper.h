#pragma once

#include <QCoreApplication>

class Form1;
struct PutBack;
struct UnsavedEdits;

// Unsaved edits kept for a crash: written to the pair's recovery file as the lines change, offered
// back when the pair is next loaded, removed once saved or dropped.
class RecoveryKeeper {
    Q_DECLARE_TR_FUNCTIONS(RecoveryKeeper)
public:
    explicit RecoveryKeeper(Form1& form);

    void KeepUnsavedEdits();
    void OfferRecovery();
    void DiscardUnsavedEdits();

private:
    void OfferRecoveryFrom(const QString& recovery);
    bool ConfirmRecovery(const UnsavedEdits& kept, const PutBack& putBack);

    Form1& m_form;
};
