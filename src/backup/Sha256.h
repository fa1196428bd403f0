#pragma once

#include <QByteArray>
#include <QtGlobal>

struct evp_md_ctx_st;

// SHA-256 computed as the bytes go by. The system's crypto library uses the processor's SHA
// instructions, several times faster than a portable implementation on a gigabyte of archives.
class Sha256 {
public:
    Sha256();
    ~Sha256();

    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(const char* data, qint64 size);
    // The digest as 64 lower-case hexadecimal digits; the object cannot be used afterwards.
    QByteArray hex();

private:
    evp_md_ctx_st* m_context;
};
