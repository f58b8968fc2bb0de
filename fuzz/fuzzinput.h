// Reads a fuzzer's bytes as a stream of small values; past the end every read gives 0.
#pragma once

#include <QColor>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const { return m_pos >= m_size; }

    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    uint16_t word()
    {
        const uint16_t low = byte();
        return uint16_t(low | (uint16_t(byte()) << 8));
    }

    bool flag() { return byte() & 1; }

    // Mostly plain sizes, with the edge values a binding can produce: NaN, both infinities,
    // negative zero, huge and tiny numbers, and any bit pattern at all.
    double number()
    {
        const uint8_t kind = byte();
        switch (kind % 16) {
        case 0:
            return std::numeric_limits<double>::quiet_NaN();
        case 1:
            return std::numeric_limits<double>::infinity();
        case 2:
            return -std::numeric_limits<double>::infinity();
        case 3:
            return -0.0;
        case 4:
            return std::numeric_limits<double>::max();
        case 5:
            return std::numeric_limits<double>::denorm_min();
        case 6:
            return -double(byte());
        case 7: {
            uint64_t bits = 0;
            for (int i = 0; i < 8; ++i)
                bits |= uint64_t(byte()) << (8 * i);
            double value;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        case 8:
            return double(word()) / 64.0;
        default:
            return double(byte()) / 4.0;
        }
    }

    QColor color()
    {
        switch (byte() % 4) {
        case 0:
            return QColor(); // invalid
        case 1:
            return QColor(Qt::transparent);
        default:
            return QColor::fromRgb(byte(), byte(), byte(), byte());
        }
    }

    // UTF-16 code units as they come, lone surrogates included.
    QString text(int maxLength)
    {
        const int length = byte() % (maxLength + 1);
        QString result;
        result.reserve(length);
        for (int i = 0; i < length && !atEnd(); ++i)
            result.append(QChar(word()));
        return result;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Qt needs an application object; the targets run headless.
void fuzzInitApplication(int *argc, char ***argv);
