// The store file reader on any bytes: it must never crash, and the entries it
// recovers must be written and read back whole.
#include "StoreFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const StoreFile::Contents contents =
        StoreFile::read(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const QByteArray written = StoreFile::write(contents.entries);
    const StoreFile::Contents again = StoreFile::read(written);
    if (again.status != StoreFile::Status::complete || again.entries != contents.entries)
        std::abort(); // recovered entries that do not survive a save
    if (StoreFile::write(again.entries) != written)
        std::abort(); // writing what was read changes it
    return 0;
}
