/*
 * Builds the shared generator on first use, from one std::random_device value.
 */
#include "RandomSource.h"

RandomSource::RandomSource()
    : m_engine(std::random_device{}())
{
}

RandomSource& RandomSource::shared()
{
    static RandomSource source;
    return source;
}
