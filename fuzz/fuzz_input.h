#pragma once
// Helpers shared by the fuzz targets: take bytes off the front of the input.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kc::fuzz {

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return size_ == 0; }

    // The next byte, or 0 when none is left.
    uint8_t byte()
    {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }

    // The next eight bytes as a double (zeros past the end).
    double rawDouble()
    {
        unsigned char b[8] = {};
        for (unsigned char& c : b)
            c = byte();
        double x;
        std::memcpy(&x, b, sizeof x);
        return x;
    }

    // A whole number from 0 to n - 1 out of the next two bytes.
    int below(int n)
    {
        const int v = (byte() << 8) | byte();
        return n > 0 ? v % n : 0;
    }

    // The rest of the input as UTF-8 text (invalid sequences become U+FFFD).
    QString restAsText()
    {
        const QString s = QString::fromUtf8(reinterpret_cast<const char*>(data_), qsizetype(size_));
        size_ = 0;
        return s;
    }

    // The rest of the input as raw bytes.
    QByteArray restAsBytes()
    {
        const QByteArray b(reinterpret_cast<const char*>(data_), qsizetype(size_));
        size_ = 0;
        return b;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

}  // namespace kc::fuzz
