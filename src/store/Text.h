#pragma once

#include <QString>
#include <QStringDecoder>

#include <string_view>

// Core text (UTF-8) as a QString, every character kept: QString::fromStdString would drop a
// leading U+FEFF as a byte-order mark, and a title may begin with one.
inline QString ToQString(std::string_view text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), qsizetype(text.size())));
}
