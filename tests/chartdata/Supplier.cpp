/*
 * Makes the chart data that tests feed to the engine: small harbour cells in exchange sets, and
 * the keys, certificate, permits and signature files that go with encrypted charts. A Supplier
 * holds two DSA key pairs drawn at construction, so what one instance signs does not verify
 * against another's certificate. Protecting a chart runs in a fixed order: the file is zipped,
 * encrypted and written back, and then signed from the bytes on disk. A test that changes a
 * protected file afterwards has to call sign again if the signature is meant to hold.
 */
#include "Supplier.h"

#include "host/engine/chart/Iso8211.h"
#include "host/engine/senc/S63.h"

#include <QDirIterator>
#include <QtEndian>

#include <archive.h>
#include <archive_entry.h>
#include <openssl/core_names.h>
#include <openssl/dsa.h>
#include <openssl/x509.h>

namespace test {

namespace {

using Key = std::shared_ptr<EVP_PKEY>;

// DSA needs shared domain parameters before it can draw a key, so the first context generates p, q
// and g, and the second, built on them, generates the pair itself.
Key generateKey()
{
    const std::shared_ptr<EVP_PKEY_CTX> domain(EVP_PKEY_CTX_new_from_name(nullptr, "DSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY *made = nullptr;
    EVP_PKEY_paramgen_init(domain.get());
    EVP_PKEY_CTX_set_dsa_paramgen_bits(domain.get(), 1024);
    EVP_PKEY_CTX_set_dsa_paramgen_q_bits(domain.get(), 160);
    EVP_PKEY_paramgen(domain.get(), &made);
    // Resetting the pointer to null matters: EVP_PKEY_keygen allocates a new key only for a null
    // pointer, and would otherwise write into the parameters that this shared pointer already
    // owns.
    const Key parameters(std::exchange(made, nullptr), EVP_PKEY_free);
    const std::shared_ptr<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(parameters.get(), nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY_keygen_init(context.get());
    EVP_PKEY_keygen(context.get(), &made);
    return {made, EVP_PKEY_free};
}

QByteArray section(const QByteArray &heading, const BIGNUM *number)
{
    char *digits = BN_bn2hex(number);
    const QByteArray text = "// " + heading + "\r\n" + QByteArray(digits) + ".\r\n";
    // BN_bn2hex allocates the digits for its caller, so they are copied into the text first and
    // released here.
    OPENSSL_free(digits);
    return text;
}

QByteArray publicKeyText(const Key &key)
{
    QByteArray text;
    for (const auto &[heading, parameter] : {std::pair{"BIG p", OSSL_PKEY_PARAM_FFC_P},
                                             {"BIG q", OSSL_PKEY_PARAM_FFC_Q},
                                             {"BIG g", OSSL_PKEY_PARAM_FFC_G},
                                             {"BIG y", OSSL_PKEY_PARAM_PUB_KEY}}) {
        // Starts as null at each turn, which makes EVP_PKEY_get_bn_param allocate the number; it
        // is freed at the end of the same turn.
        BIGNUM *number = nullptr;
        EVP_PKEY_get_bn_param(key.get(), parameter, &number);
        text += section(heading, number);
        BN_free(number);
    }
    return text;
}

// OpenSSL gives a DSA signature as one DER sequence, while the signature file lists R and S apart,
// so the sequence is decoded again and each number written as its own section.
QByteArray signatureText(const Key &key, const QByteArray &data)
{
    const std::shared_ptr<EVP_MD_CTX> digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ample for a q of 160 bits: R and S take at most 21 bytes each with a leading zero, 23 with
    // their DER headers, and so 48 with the header of the sequence.
    unsigned char encoded[128];
    size_t size = sizeof encoded;
    EVP_DigestSignInit(digest.get(), nullptr, EVP_sha1(), nullptr, key.get());
    EVP_DigestSign(digest.get(), encoded, &size, reinterpret_cast<const unsigned char *>(data.data()), data.size());
    // d2i_DSA_SIG moves the pointer that it is given, so it gets one of its own.
    const unsigned char *position = encoded;
    const std::shared_ptr<DSA_SIG> pair(d2i_DSA_SIG(nullptr, &position, long(size)), DSA_SIG_free);
    // Both are lent by the pair, which has to outlive the sections made from them.
    const BIGNUM *r = nullptr, *s = nullptr;
    DSA_SIG_get0(pair.get(), &r, &s);
    return section("Signature part R:", r) + section("Signature part S:", s);
}

QByteArray encrypt(const QByteArray &key, const QByteArray &data)
{
    // Between 1 and 8 bytes, each holding their count: 13 bytes of data get three bytes of value
    // 3, and 16 get eight of value 8. A full block is added so that the last byte tells the
    // padding in either case.
    const int padding = 8 - data.size() % 8;
    return host::s63::blowfish(host::s63::Direction::Encrypt, key, data + QByteArray(padding, char(padding)));
}

} // namespace

host::demo::CellBuilder harbour(int updates, int edition, const char *name)
{
    const host::demo::Path extent = host::demo::box(10, 20, 10.1, 20.1);
    host::demo::CellBuilder cell({.name = name, .scale = 20000, .edition = edition, .issueDate = "20200101"});
    cell.coverage(extent);
    cell.area("DEPARE", extent, {{"DRVAL1", 10}, {"DRVAL2", 20}});
    cell.textFile("AANOTE01.TXT", "Keep clear of the wrecks.");
    const auto petrel = cell.point("WRECKS", {10.05, 20.05}, {{"OBJNAM", "Petrel"}, {"TXTDSC", "AANOTE01.TXT"}});
    // Each early return ends the chain, so a cell with update 2 also holds update 1. Zero or less
    // gives the base alone, and more than 3 the same as 3.
    if (updates < 1)
        return cell;
    cell.beginUpdate("20200201");
    const auto gannet = cell.point("WRECKS", {10.06, 20.04}, {{"OBJNAM", "Gannet"}});
    if (updates < 2)
        return cell;
    cell.beginUpdate("20200301");
    cell.modify(petrel, {{"OBJNAM", "Fulmar"}});
    if (updates < 3)
        return cell;
    cell.beginUpdate("20200401");
    cell.remove(gannet);
    return cell;
}

QByteArray miscounted(QByteArray file)
{
    constexpr int kGeoCount =
        11; // after the structure, the lexical levels and the counts of meta and cartographic ones
    // Kept as an offset, not a pointer: the call to data() below may detach the array from the
    // caller's copy and move it.
    const qsizetype at =
        host::iso8211::readRecords(file).value().front().field("DSSI").data() - file.constData() + kGeoCount;
    char *count = file.data() + at;
    // S-57 stores its binary counts in little-endian order. Reading and writing through a byte
    // pointer works on any host and at any alignment.
    qToLittleEndian(qFromLittleEndian<quint32>(count) + 1, count);
    return file;
}

QString writeSet(const QString &encRoot, const host::demo::CellBuilder &cell)
{
    host::demo::writeExchangeSet(encRoot.toStdString(), {cell});
    return encRoot;
}

Files filesIn(const QString &folder)
{
    Files files;
    // Hidden files are left out, since QDirIterator lists them only when QDir::Hidden is given.
    for (QDirIterator each(folder, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
        const QString path = each.next();
        files[QDir(folder).relativeFilePath(path)] = readFile(path);
    }
    return files;
}

Supplier::Supplier() : m_administrator(generateKey()), m_server(generateKey()) {}

QByteArray Supplier::certificate(const QDateTime &validUntil, const QByteArray &name) const
{
    const std::shared_ptr<X509> x509(X509_new(), X509_free);
    X509_NAME *subject = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(name.data()), -1,
                               -1, 0);
    // The issuer is the subject itself and the administrator's key signs its own public half,
    // which makes this a self-signed root.
    X509_set_issuer_name(x509.get(), subject);
    ASN1_TIME_set(X509_getm_notBefore(x509.get()), QDate(2019, 6, 1).startOfDay().toSecsSinceEpoch());
    ASN1_TIME_set(X509_getm_notAfter(x509.get()), validUntil.toSecsSinceEpoch());
    X509_set_pubkey(x509.get(), m_administrator.get());
    X509_sign(x509.get(), m_administrator.get(), EVP_sha1());
    // The first call only measures the encoding. The second writes it and moves its pointer to the
    // end, hence the separate variable.
    QByteArray der(i2d_X509(x509.get(), nullptr), 0);
    auto *end = reinterpret_cast<unsigned char *>(der.data());
    i2d_X509(x509.get(), &end);
    return der;
}

QByteArray Supplier::permit(const QByteArray &cell, QDate lastDay, const QByteArray &cellKey,
                            const QByteArray &hardwareId)
{
    const auto sealed = [&](const QByteArray &data) {
        // The key is the hardware id followed by its own first byte: "A1B2C" becomes "A1B2CA".
        return encrypt(hardwareId + hardwareId.left(1), data).toHex().toUpper();
    };
    const QByteArray head = cell + lastDay.toString("yyyyMMdd").toLatin1() + sealed("other") + sealed(cellKey);
    QByteArray checksum(4, 0);
    // The checksum covers the text as written, with the encrypted keys in hex, and goes in
    // big-endian order before it is sealed like them.
    qToBigEndian(host::s63::crc32Of(head), checksum.data());
    return head + sealed(checksum) + ",0,1,TS,\r\n";
}

void Supplier::protect(const QString &encRoot) const
{
    // The names are gathered before anything is written, so the signature files that sign adds are
    // not walked in the same pass.
    for (const QString &name : filesIn(encRoot).keys()) {
        const QFileInfo file(encRoot + '/' + name);
        if (!file.fileName().startsWith("AA5"))
            continue;
        protectFile(file.filePath());
    }
}

void Supplier::protectFile(const QString &path) const
{
    // The old content is read before the write replaces it, and the signature comes last because
    // it must cover the encrypted bytes.
    writeFile(path, encrypt(kCellKey, zipOf({{QFileInfo(path).fileName(), readFile(path)}})));
    sign(path);
}

void Supplier::sign(const QString &path) const
{
    const QByteArray serverKey = publicKeyText(m_server);
    const QFileInfo file(path);
    // "AA5HARBR.000" gets its signature in "AAMHARBR.000" beside it. The server's key vouches for
    // the file and the administrator's for the server's key; the latter signature is over exactly
    // the key text that follows it.
    writeFile(file.path() + "/AAM" + file.fileName().mid(3),
              signatureText(m_server, readFile(path)) + signatureText(m_administrator, serverKey) + serverKey);
}

} // namespace test
