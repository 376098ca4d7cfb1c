#pragma once

#include <QDialog>

class QPlainTextEdit;

// One entry large: the original value read-only above, the translation in an editor that wraps
// its lines below. OK, or Enter in the editor, accepts; a value stays one line of the file, so
// the editor takes no line breaks.
class ZoomDialog : public QDialog {
    Q_OBJECT
public:
    ZoomDialog(const QString& originalValue, const QString& newValue, QWidget* parent);

    QPlainTextEdit* OriginalBox() const { return m_original; }
    QPlainTextEdit* TranslationBox() const { return m_translation; }
    QString Translation() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* m_original;
    QPlainTextEdit* m_translation;
};
