/*
 * Parses permits, certificates and signature files, and does the Blowfish, CRC and DSA work on
 * them through OpenSSL and zlib. A permit line is split by fixed positions, and its checksum and
 * cell keys are decrypted with a key made from the hardware id. A signature file gives eight
 * numbers, with which first the administrator's signature of the server's key and then the
 * server's signature of the chart can be verified. Failures come back as empty values or false, so
 * callers must check these before going on.
 */
#include "host/engine/senc/S63.h"

#include "host/engine/senc/Archives.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRegularExpression>
#include <QtEndian>

#include <openssl/core_names.h>
#include <openssl/dsa.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <zlib.h>

#include <array>
#include <memory>

namespace host::s63 {

namespace {

// A cell permit: cell name, expiry date, two encrypted keys and an encrypted checksum of all that.
constexpr int kNameLength = 8;
// The fixed part is 64 characters long: the name at 0 to 7, the date at 8 to 15, the two keys at
// 16 to 31 and 32 to 47, and the checksum at 48 to 63.
constexpr int kDateLength = 8;
constexpr int kBlockDigits = 16;
constexpr int kKeysPosition = kNameLength + kDateLength;
constexpr int kChecksumPosition = kKeysPosition + 2 * kBlockDigits;
// Counted from zero among the fields between commas, of which the fixed part is the first.
constexpr int kDataServerField = 3;
// A key's block decrypts to eight bytes, of which the first five are the key.
constexpr int kCellKeyBytes = 5;
constexpr int kHardwareIdLength = 5;
constexpr int kBlowfishBlockBytes = 8;

/// SHA-256 of the IHO's public key. Anyone can write the IHO's name into a certificate, so the key decides.
constexpr char kIhoKeyFingerprint[] = "3776b4855d284a32cec84fd81800b58d7cf5184dee0211bd59025b7cf542bb73";

// Indices into the numbers of a signature file, in the order of its sections, and so also into the
// headings below. The two pairs of R and S have the same headings, so only their place tells the
// chart's signature from that of the server's key.
enum SignatureNumber { ChartR, ChartS, ServerR, ServerS, ServerP, ServerQ, ServerG, ServerY };
constexpr std::array kSignatureHeadings = {"Signature part R:",
                                           "Signature part S:",
                                           "Signature part R:",
                                           "Signature part S:",
                                           "BIG p",
                                           "BIG q",
                                           "BIG g",
                                           "BIG y"};

/// P, Q, G and Y.
using DsaKey = std::array<QByteArray, 4>;
// In the order of DsaKey, since publicKeyOf pairs the two by index.
constexpr std::array kKeyParameters = {OSSL_PKEY_PARAM_FFC_P, OSSL_PKEY_PARAM_FFC_Q, OSSL_PKEY_PARAM_FFC_G,
                                       OSSL_PKEY_PARAM_PUB_KEY};

// Ties an OpenSSL object to the function that frees it. A null object is allowed, and nothing is
// freed for it.
template <class T, class Free>
std::unique_ptr<T, Free> own(T *object, Free free)
{
    return {object, free};
}

const unsigned char *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

unsigned char *bytesOf(QByteArray &data)
{
    return reinterpret_cast<unsigned char *>(data.data());
}

/// Blowfish is a legacy algorithm, loaded into a context of its own so that nothing else in the process gets those.
const EVP_CIPHER *blowfishCipher()
{
    // Made once, on first use, even when several threads come at the same time. The statics are
    // destroyed in reverse order, so the cipher goes before its provider and the provider before
    // the library context. The result is null where the legacy provider cannot be had.
    static const auto library = own(OSSL_LIB_CTX_new(), OSSL_LIB_CTX_free);
    static const auto provider = own(OSSL_PROVIDER_load(library.get(), "legacy"), OSSL_PROVIDER_unload);
    static const auto cipher = own(EVP_CIPHER_fetch(library.get(), "BF-ECB", nullptr), EVP_CIPHER_free);
    return cipher.get();
}

// The caller owns the number that is returned.
BIGNUM *numberOf(const QByteArray &bigEndian)
{
    return BN_bin2bn(bytesOf(bigEndian), bigEndian.size(), nullptr);
}

auto publicKeyOf(const DsaKey &key)
{
    const auto builder = own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder keeps only pointers to the numbers until the parameters are made from it, so
    // they have to live until then.
    std::vector<std::unique_ptr<BIGNUM, void (*)(BIGNUM *)>> numbers;
    for (size_t i = 0; i < key.size(); ++i)
        OSSL_PARAM_BLD_push_BN(builder.get(), kKeyParameters[i], numbers.emplace_back(numberOf(key[i]), BN_free).get());
    const auto parameters = own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);

    const auto context = own(EVP_PKEY_CTX_new_from_name(nullptr, "DSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY *made = nullptr;
    if (context && EVP_PKEY_fromdata_init(context.get()) == 1)
        EVP_PKEY_fromdata(context.get(), &made, EVP_PKEY_PUBLIC_KEY, parameters.get());
    // Still null when the context or the key could not be made, which verify takes as a signature
    // that does not hold.
    return own(made, EVP_PKEY_free);
}

// The files give R and S as bare numbers, while EVP_DigestVerify expects them in one DER
// structure, so that is built first. The data is hashed with SHA-1.
bool verify(const DsaKey &key, const QByteArray &r, const QByteArray &s, const QByteArray &data)
{
    const auto pair = own(DSA_SIG_new(), DSA_SIG_free);
    // The signature object takes over both numbers and frees them with itself.
    DSA_SIG_set0(pair.get(), numberOf(r), numberOf(s));
    // The first call only measures. The second writes and moves its pointer past the end, which is
    // why it gets a variable of its own.
    QByteArray signature(i2d_DSA_SIG(pair.get(), nullptr), 0);
    unsigned char *end = bytesOf(signature);
    i2d_DSA_SIG(pair.get(), &end);

    const auto publicKey = publicKeyOf(key);
    const auto digest = own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    return publicKey && EVP_DigestVerifyInit(digest.get(), nullptr, EVP_sha1(), nullptr, publicKey.get()) == 1 &&
           EVP_DigestVerify(digest.get(), bytesOf(signature), signature.size(), bytesOf(data), data.size()) == 1;
}

QString nameOf(const X509_NAME *name)
{
    // The common name is preferred, and the organization stands in where there is none. With
    // neither, the name is empty.
    int index = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
    if (index < 0)
        index = X509_NAME_get_index_by_NID(name, NID_organizationName, -1);
    unsigned char *utf8 = nullptr;
    if (index < 0 || ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index))) < 0)
        return {};
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(utf8));
    OPENSSL_free(utf8);
    return text;
}

qint64 millisecondsOf(const ASN1_TIME *time)
{
    std::tm parts = {};
    // The parts are in UTC, hence timegm and not mktime, which would apply the local time zone. A
    // time that cannot be read becomes 0, which as an end of validity counts as long expired.
    return ASN1_TIME_to_tm(time, &parts) == 1 ? qint64(timegm(&parts)) * 1000 : 0;
}

QByteArray keyNumber(const EVP_PKEY *key, const char *parameter)
{
    BIGNUM *number = nullptr;
    if (EVP_PKEY_get_bn_param(key, parameter, &number) != 1)
        return {};
    // Without leading zero bytes, as BN_num_bytes gives the shortest length. The fingerprint in
    // readCertificate is taken over numbers in this form.
    QByteArray bigEndian(BN_num_bytes(number), 0);
    BN_bn2bin(number, bytesOf(bigEndian));
    BN_free(number);
    return bigEndian;
}

X509 *decodeCertificate(const QByteArray &file)
{
    // Decoding moves the pointer, so it works on a copy. DER is tried first, and what is not DER
    // is then read as PEM text.
    const unsigned char *position = bytesOf(file);
    if (X509 *certificate = d2i_X509(nullptr, &position, file.size()))
        return certificate;
    const auto text = own(BIO_new_mem_buf(file.constData(), file.size()), BIO_free);
    // Without this callback OpenSSL would ask for a password on the terminal when the PEM text is
    // encrypted. Now such a file just fails to read.
    const auto noPassword = [](char *, int, int, void *) { return -1; };
    return PEM_read_bio_X509(text.get(), nullptr, noPassword, nullptr);
}

} // namespace

quint32 crc32Of(const QByteArray &bytes)
{
    return quint32(crc32_z(0, bytesOf(bytes), bytes.size()));
}

// For a single piece of data. The key schedule is worked out anew with each call, so use a
// Blowfish object for many pieces under one key.
QByteArray blowfish(Direction direction, const QByteArray &key, const QByteArray &data)
{
    return Blowfish(direction, key).apply(data);
}

// The cipher is set first without a key, then the key's length, then the key, since Blowfish keys
// vary in length and the key is read with the length set at that time. If any step fails the
// context is dropped, and apply then returns nothing. Copies of the object share one context.
Blowfish::Blowfish(Direction direction, const QByteArray &key) : m_context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free)
{
    const int encrypt = direction == Direction::Encrypt;
    const bool ready = blowfishCipher() && m_context &&
                       EVP_CipherInit_ex2(m_context.get(), blowfishCipher(), nullptr, nullptr, encrypt, nullptr) == 1 &&
                       EVP_CIPHER_CTX_set_key_length(m_context.get(), key.size()) == 1 &&
                       EVP_CipherInit_ex2(m_context.get(), nullptr, bytesOf(key), nullptr, encrypt, nullptr) == 1 &&
                       EVP_CIPHER_CTX_set_padding(m_context.get(), 0) == 1;
    if (!ready)
        m_context.reset();
}

QByteArray Blowfish::apply(const QByteArray &data)
{
    // Without padding, each whole block comes out at once, so the context is ready for the next data.
    QByteArray result(data.size() + EVP_MAX_BLOCK_LENGTH, 0);
    int size = 0;
    // Data that is not whole blocks is refused before it reaches the context, where a remainder
    // would be held back and mixed into the next call.
    const bool done = m_context && data.size() % kBlowfishBlockBytes == 0 &&
                      EVP_CipherUpdate(m_context.get(), bytesOf(result), &size, bytesOf(data), data.size()) == 1;
    return done && size == data.size() ? result.left(size) : QByteArray();
}

Blowfish permitKeyOf(const QByteArray &hardwareId)
{
    // Permits are encrypted with the hardware id followed by its own first character.
    return Blowfish(Direction::Decrypt, hardwareId + hardwareId.left(1));
}

bool isHardwareId(const QByteArray &hardwareId)
{
    // Only the length is looked at. Whether a permit belongs to the id is for its checksum to
    // tell.
    return hardwareId.size() == kHardwareIdLength;
}

// Checks the form and the date only. A permit that parses may still be damaged or issued for
// another system, which isIssuedFor finds out.
std::optional<CellPermit> CellPermit::parse(const QByteArray &line)
{
    static const QRegularExpression kFormat("^\\w{8}\\d{8}[0-9A-Fa-f]{48}(,|$)");
    if (!kFormat.match(QString::fromLatin1(line)).hasMatch())
        return {};
    // By hand: QDate::fromString asks for the time zone each time, which a file of many permits notices.
    const auto digits = [&](int from, int count) { return line.mid(kNameLength + from, count).toInt(); };
    // The positions count from the start of the date: 20251231 gives 2025, 12 and 31. The pattern
    // also lets 20250230 through, which is refused below as no valid day.
    const QDate lastDay(digits(0, 4), digits(4, 2), digits(6, 2));
    if (!lastDay.isValid())
        return {};
    CellPermit parsed;
    parsed.m_line = line;
    // The source is empty when the line has too few fields. The permit lasts to the end of its
    // last day in local time, not to the start of it.
    parsed.m_permit = {QString::fromLatin1(line.left(kNameLength)),
                       QString::fromLatin1(line.split(',').value(kDataServerField)),
                       lastDay.endOfDay().toMSecsSinceEpoch()};
    return parsed;
}

bool CellPermit::isIssuedFor(const QByteArray &hardwareId) const
{
    Blowfish permitKey = permitKeyOf(hardwareId);
    return isIssuedFor(permitKey);
}

bool CellPermit::isIssuedFor(Blowfish &permitKey) const
{
    const QByteArray checksum = permitKey.apply(QByteArray::fromHex(m_line.mid(kChecksumPosition, kBlockDigits)));
    // The first four of the eight decrypted bytes are compared with the CRC of the 48 characters
    // before the checksum. The CRC is taken over the text as issued, so even a change of case in
    // the hex digits breaks it. The check for emptiness comes first, as four bytes are read
    // without looking at the length.
    return !checksum.isEmpty() && qFromBigEndian<quint32>(checksum.data()) == crc32Of(m_line.left(kChecksumPosition));
}

QByteArrayList CellPermit::cellKeys(const QByteArray &hardwareId) const
{
    Blowfish permitKey = permitKeyOf(hardwareId);
    QByteArrayList keys;
    // There are always two entries, and an entry is empty when its block could not be decrypted.
    for (const int position : {kKeysPosition, kKeysPosition + kBlockDigits})
        keys << permitKey.apply(QByteArray::fromHex(m_line.mid(position, kBlockDigits))).left(kCellKeyBytes);
    return keys;
}

QByteArrayList permitLinesOf(const QByteArray &file)
{
    QByteArrayList lines;
    // A carriage return becomes a line feed, so files with either or both as line ends are split
    // alike. The empty lines that come of this are dropped below, as are section lines, which
    // start with a colon.
    for (const QByteArray &raw : QByteArray(file).replace('\r', '\n').split('\n')) {
        if (const QByteArray line = raw.trimmed(); !line.isEmpty() && !line.startsWith(':'))
            lines << line;
    }
    return lines;
}

std::optional<QByteArray> decryptCell(const QByteArray &file, const QByteArrayList &cellKeys)
{
    for (const QByteArray &key : cellKeys) {
        // A wrong key gives no error, only different bytes. The start of a ZIP archive is what
        // shows the right one, and the keys after it are not tried.
        if (const QByteArray zip = blowfish(Direction::Decrypt, key, file); zip.startsWith("PK\x03\x04"))
            return archives::firstMember(zip);
    }
    return {};
}

std::optional<SACertificate> readCertificate(const QByteArray &file)
{
    const auto x509 = own(decodeCertificate(file), X509_free);
    // The key belongs to the certificate and is not freed here, so x509 has to stay alive while it
    // is used.
    const EVP_PKEY *key = x509 ? X509_get0_pubkey(x509.get()) : nullptr;
    if (!key || !EVP_PKEY_is_a(key, "DSA"))
        return {};

    SACertificate certificate;
    certificate.issuer = nameOf(X509_get_issuer_name(x509.get()));
    certificate.name = nameOf(X509_get_subject_name(x509.get()));
    certificate.p = keyNumber(key, OSSL_PKEY_PARAM_FFC_P);
    certificate.q = keyNumber(key, OSSL_PKEY_PARAM_FFC_Q);
    certificate.g = keyNumber(key, OSSL_PKEY_PARAM_FFC_G);
    certificate.y = keyNumber(key, OSSL_PKEY_PARAM_PUB_KEY);
    certificate.validFrom = millisecondsOf(X509_get0_notBefore(x509.get()));
    certificate.validUntil = millisecondsOf(X509_get0_notAfter(x509.get()));
    // Joined in the order P, Q, G, Y, in which the fingerprint was taken. Validity dates are read
    // but not judged here.
    const QByteArray wholeKey = certificate.p + certificate.q + certificate.g + certificate.y;
    certificate.isIho = QCryptographicHash::hash(wholeKey, QCryptographicHash::Sha256).toHex() == kIhoKeyFingerprint;
    return certificate;
}

std::optional<SignatureFile> SignatureFile::parse(const QByteArray &text)
{
    static const QRegularExpression kSection("\\s*(// ([^\\r\\n]*?))\\s*[\\r\\n]([0-9A-Fa-f\\s]+)\\.");
    // Latin-1 gives one character for each byte, so the positions matched in the string are also
    // byte positions in the text.
    const QString latin1 = QString::fromLatin1(text);
    SignatureFile file;
    int position = 0;
    for (const char *heading : kSignatureHeadings) {
        // Each section has to start exactly where the one before ended, so nothing can stand
        // between them. Without a match the captured heading is empty and the file is refused.
        const QRegularExpressionMatch section =
            kSection.match(latin1, position, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
        if (section.captured(2) != heading)
            return {};
        // At the fifth section, with four numbers read. The administrator signed the text from
        // that heading to the end of the file, so it is kept byte for byte and not rebuilt from
        // the numbers.
        if (file.m_numbers.size() == ServerP)
            file.m_serverKeyText = text.mid(section.capturedStart(1));
        file.m_numbers << QByteArray::fromHex(section.captured(3).toLatin1());
        position = section.capturedEnd();
    }
    return file;
}

QString SignatureFile::nameFor(QString chartFileName)
{
    constexpr int kPurposePosition = 2;
    // The third character is moved from the digits to the letters: 1 becomes I, and 5 becomes M. A
    // name too short to have one is returned as it is.
    if (chartFileName.size() > kPurposePosition)
        chartFileName[kPurposePosition] = QChar(chartFileName.at(kPurposePosition).unicode() - '1' + 'I');
    return chartFileName;
}

bool SignatureFile::isCertifiedBy(const SACertificate &administrator) const
{
    return verify({administrator.p, administrator.q, administrator.g, administrator.y}, m_numbers[ServerR],
                  m_numbers[ServerS], m_serverKeyText);
}

// Uses the key that the signature file carries, so the answer is of worth only once isCertifiedBy
// has held for an administrator.
bool SignatureFile::signs(const QByteArray &chartFile) const
{
    return verify({m_numbers[ServerP], m_numbers[ServerQ], m_numbers[ServerG], m_numbers[ServerY]}, m_numbers[ChartR],
                  m_numbers[ChartS], chartFile);
}

} // namespace host::s63
