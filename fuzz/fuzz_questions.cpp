// The question reader on any bytes: it must never crash, and what it accepts
// must be JSON that Qt's own parser reads too.
#include "QuestionDecoder.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size));
    const DecodedQuestions decoded = decodeQuestions(bytes);
    if (decoded.ok) {
        QJsonParseError error;
        QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError)
            std::abort(); // accepted something that is not JSON
    }
    return 0;
}
