// The stored-progress decoder on any bytes: it must never crash, and what it
// reads must be written back so that it reads the same again.
#include "CategoryProgress.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size));
    const auto decoded = decodeProgressMap(bytes);
    if (decoded && decodeProgressMap(encodeProgressMap(*decoded)) != decoded)
        std::abort(); // a value that does not survive a save
    return 0;
}
