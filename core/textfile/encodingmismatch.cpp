/*
 * Compares the encoding a file declares in its first lines with the encoding its bytes were read
 * in, and reports both, with the declaring line, whenever the two do not give the same text.
 */
#include "encodingmismatch.h"

#include "encodingnames.h"
#include "exactcodec.h"

#include <QCoreApplication>

namespace {

int DeclarationLine(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    for (int line = 0; line < lines.size(); ++line) {
        if (!DeclaredEncoding(lines.at(line)).isEmpty())
            return line;
    }
    return 0;
}

} // namespace

std::optional<EncodingMismatch> FindEncodingMismatch(
    const QByteArray& bytes, const FileFormat& format)
{
    if (format.ByteOrderMark)
        return std::nullopt;
    const QByteArray declared = DeclaredEncoding(bytes);
    if (declared.isEmpty())
        return std::nullopt;
    const std::optional<DecodedText> asDeclared = ReadExactly(bytes, declared);
    const std::optional<DecodedText> asStored = ReadExactly(bytes, format.Encoding);
    // If either encoding cannot read the bytes exactly, that counts as a mismatch too; only two
    // exact and equal readings clear the file.
    if (asDeclared && asStored && asDeclared->Text == asStored->Text)
        return std::nullopt;
    return EncodingMismatch { DeclarationLine(bytes), declared, format.Encoding };
}

QString DescribeEncodingMismatch(const EncodingMismatch& mismatch)
{
    return QCoreApplication::translate(
        "EncodingMismatch", "The file declares %1, but its bytes are in %2.")
        .arg(QString::fromLatin1(mismatch.Declared), QString::fromLatin1(mismatch.Stored));
}
