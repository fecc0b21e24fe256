// The stored-progress decoder on any bytes: it must never crash, what it
// reads entry by entry must be written back so that it reads the same again,
// and the whole-map reader must agree with it.
#include "CategoryProgress.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size));
    const auto decoded = decodeProgressEntries(bytes);
    if (decoded) {
        const auto again = decodeProgressEntries(encodeProgressMap(decoded->entries));
        if (!again || !again->droppedKeys.isEmpty() || again->entries != decoded->entries)
            std::abort(); // a value that does not survive a save
    }
    const bool whole = decodeProgressMap(bytes).has_value();
    if (whole != (decoded && decoded->droppedKeys.isEmpty()))
        std::abort(); // the two readers disagree
    return 0;
}
