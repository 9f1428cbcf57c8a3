#pragma once

#include "platform/engine/SencRecords.h"

#include <memory>
#include <optional>

struct evp_cipher_ctx_st;

/// The formats and the cryptography of the S-63 data protection scheme, as functions over bytes. Any thread.
namespace host::s63 {

quint32 crc32Of(const QByteArray &bytes);

enum class Direction { Decrypt, Encrypt };
/// Blowfish in ECB mode, without adding or removing padding. Empty unless the data is whole blocks.
QByteArray blowfish(Direction direction, const QByteArray &key, const QByteArray &data);

/// The same with one key, whose schedule costs as much as a few hundred blocks and is worked out once: for the many
/// lines of a permit file. One thread at a time.
class Blowfish
{
public:
    Blowfish(Direction direction, const QByteArray &key);

    QByteArray apply(const QByteArray &data);

private:
    std::shared_ptr<evp_cipher_ctx_st> m_context;
};

/// What opens the permits issued for that hardware id.
Blowfish permitKeyOf(const QByteArray &hardwareId);

bool isHardwareId(const QByteArray &hardwareId);

/// One line of a permit file. Its keys can be read only with the hardware id that it was issued for.
class CellPermit
{
public:
    static std::optional<CellPermit> parse(const QByteArray &line);

    const QByteArray &line() const { return m_line; }
    const Permit &permit() const { return m_permit; }
    bool isIssuedFor(const QByteArray &hardwareId) const;
    bool isIssuedFor(Blowfish &permitKey) const;
    /// The key of the current edition and that of the next.
    QByteArrayList cellKeys(const QByteArray &hardwareId) const;

private:
    QByteArray m_line;
    Permit m_permit;
};

/// The lines of a permit file that are meant to be cell permits.
QByteArrayList permitLinesOf(const QByteArray &file);

/// The plain file, when one of the keys opens it.
std::optional<QByteArray> decryptCell(const QByteArray &file, const QByteArrayList &cellKeys);

/// An X.509 certificate with a DSA key, in DER or PEM form.
std::optional<SACertificate> readCertificate(const QByteArray &file);

/// The signature file of a chart file: the data server's signature of the chart, and that server's key as the scheme
/// administrator has signed it.
class SignatureFile
{
public:
    static std::optional<SignatureFile> parse(const QByteArray &text);
    /// The signature file's name for that of a chart file: "GBI00002.000" for "GB100002.000".
    static QString nameFor(QString chartFileName);

    bool isCertifiedBy(const SACertificate &administrator) const;
    bool signs(const QByteArray &chartFile) const;

private:
    QByteArrayList m_numbers;
    QByteArray m_serverKeyText;
};

} // namespace host::s63
