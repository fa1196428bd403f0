#include "backup/Sha256.h"

#include "backup/BackupError.h"

#include <openssl/evp.h>

Sha256::Sha256()
    : m_context(EVP_MD_CTX_new()) {
    if (m_context && EVP_DigestInit_ex(m_context, EVP_sha256(), nullptr) == 1)
        return;
    EVP_MD_CTX_free(m_context); // the destructor does not run for a constructor that throws
    // Not expected from the system's library, but a backup without fingerprints must not be made.
    throw BackupError(QStringLiteral("Attenzione: la copia di sicurezza non può essere fatta né verificata: "
                                     "la libreria di cifratura del sistema non calcola l'impronta SHA-256."));
}

Sha256::~Sha256() {
    EVP_MD_CTX_free(m_context);
}

void Sha256::add(const char* data, qint64 size) {
    EVP_DigestUpdate(m_context, data, static_cast<size_t>(size));
}

QByteArray Sha256::hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_context, digest, &length);
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(length)).toHex();
}
