/*
 * Turns the issues of one cell into the bytes of S-57 files. For each issue, encodeCell makes a
 * FileEncoder, whose constructor announces the chains of all features to an EdgeGraph and then
 * adds the features one by one, creating nodes and edges on demand. Its file() method puts the
 * collected records in order and hands them to the ISO 8211 writer. Vector record numbers run on
 * through a counter that encodeCell owns, so the issues must be encoded in sequence.
 */
#include "host/demo/charts/s57/CellEncoder.h"

#include "host/demo/charts/s57/EdgeGraph.h"
#include "host/demo/charts/s57/Iso8211Writer.h"

#include <cpl_csv.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace host::demo {
namespace {

using iso8211::Field;
using Feature = CellBuilder::Feature;
using Primitive = CellBuilder::Primitive;

// The code below appends subfields in the order and widths given here, and nothing checks that the
// two agree. NAME, a B(40), is written as a u8 record name and a u32 number; LNAM, a B(64), as
// u16, u32 and u16.
constexpr iso8211::FieldDefinition kFields[] = {
    {"0001", "", "0500;&   ", "ISO/IEC 8211 Record Identifier", "", "(b12)"},
    {"DSID", "0001", "1600;&   ", "Data set identification field",
     "RCNM!RCID!EXPP!INTU!DSNM!EDTN!UPDN!UADT!ISDT!STED!PRSP!PSDN!PRED!PROF!AGEN!COMT",
     "(b11,b14,2b11,3A,2A(8),R(4),b11,2A,b11,b12,A)"},
    {"DSSI", "DSID", "1600;&   ", "Data set structure information field",
     "DSTR!AALL!NALL!NOMR!NOCR!NOGR!NOLR!NOIN!NOCN!NOED!NOFA", "(3b11,8b14)"},
    {"DSPM", "0001", "1600;&   ", "Data set parameter field",
     "RCNM!RCID!HDAT!VDAT!SDAT!CSCL!DUNI!HUNI!PUNI!COUN!COMF!SOMF!COMT", "(b11,b14,3b11,b14,4b11,2b14,A)"},
    {"VRID", "0001", "1600;&   ", "Vector record identifier field", "RCNM!RCID!RVER!RUIN", "(b11,b14,b12,b11)"},
    {"VRPT", "VRID", "2600;&   ", "Vector record pointer field", "*NAME!ORNT!USAG!TOPI!MASK", "(B(40),4b11)"},
    {"SG2D", "VRID", "2500;&   ", "2-D coordinate field", "*YCOO!XCOO", "(2b24)"},
    {"SG3D", "VRID", "2500;&   ", "3-D coordinate (sounding array) field", "*YCOO!XCOO!VE3D", "(3b24)"},
    {"FRID", "0001", "1600;&   ", "Feature record identifier field", "RCNM!RCID!PRIM!GRUP!OBJL!RVER!RUIN",
     "(b11,b14,2b11,2b12,b11)"},
    {"FOID", "FRID", "1600;&   ", "Feature object identifier field", "AGEN!FIDN!FIDS", "(b12,b14,b12)"},
    {"ATTF", "FRID", "2600;&-A ", "Feature record attribute field", "*ATTL!ATVL", "(b12,A)"},
    {"NATF", "FRID", "2600;&-A ", "Feature record national attribute field", "*ATTL!ATVL", "(b12,A)"},
    {"FFPT", "FRID", "2600;&   ", "Feature record to feature object pointer field", "*LNAM!RIND!COMT", "(B(64),b11,A)"},
    {"FSPT", "FRID", "2600;&   ", "Feature record to spatial record pointer field", "*NAME!ORNT!USAG!MASK",
     "(B(40),3b11)"},
};

enum RecordName {
    DataSet = 10,
    Parameters = 20,
    FeatureRecord = 100,
    IsolatedNode = 110,
    ConnectedNode = 120,
    Edge = 130
};
enum Orientation { Forward = 1, Reverse = 2 };
enum Usage { Exterior = 1, Interior = 2 };
enum EdgeEnd { Beginning = 1, End = 2 };

constexpr unsigned kNotRelevant = 255;
constexpr unsigned kSlaveRelation = 2;
constexpr unsigned kChainNodeStructure = 2;
constexpr unsigned kLatin1 = 1;
constexpr unsigned kMetres = 1;
constexpr unsigned kLatitudeLongitude = 1;
constexpr unsigned kWgs84 = 2;
constexpr unsigned kMeanHighWaterSprings = 17;
constexpr unsigned kLowestAstronomicalTide = 23;
constexpr unsigned kEncProduct = 1;
constexpr unsigned kUnknownAgency = 65534;
constexpr unsigned kCoordinateFactor = 10'000'000;
constexpr unsigned kSoundingFactor = 10;
constexpr unsigned kFirstNationalAttribute = 300;
constexpr unsigned kLastNationalAttribute = 304;

// A numeric code is taken as it stands, so "75" yields 75 without a lookup. Anything else must
// match an acronym in the GDAL table exactly, including case.
unsigned codeOf(const char *table, const std::string &acronym)
{
    if (std::isdigit(static_cast<unsigned char>(acronym[0])))
        return std::stoul(acronym);
    const std::string code = CSVGetField(CSVFilename(table), "Acronym", acronym.c_str(), CC_ExactString, "Code");
    if (code.empty())
        throw std::invalid_argument(acronym + " is not in " + table);
    return std::stoul(code);
}

/// The areas that together cover a cell exactly once make up the first group.
unsigned groupOf(const Feature &feature)
{
    // The class alone does not decide: a DEPARE that is a line falls into group 2.
    static const std::set<std::string> kSkinOfTheEarth = {"DEPARE", "DRGARE", "FLODOC", "HULKES",
                                                          "LNDARE", "PONTON", "UNSARE"};
    return feature.primitive == Primitive::Area && kSkinOfTheEarth.contains(feature.objectClass) ? 1 : 2;
}

// Rounds to the nearest unit, so 54.5 degrees becomes 545,000,000. Even 180 degrees gives
// 1,800,000,000, which fits 32 signed bits. Features share nodes and edges only where their points
// round to equal vertices.
Vertex vertexOf(LatLon position)
{
    return {std::int32_t(std::lround(position.latitude * kCoordinateFactor)),
            std::int32_t(std::lround(position.longitude * kCoordinateFactor))};
}

// Sums the signed areas between each side and the x axis, so the ring must be closed. As (x, y),
// the ring (0,0), (0,1), (1,1), (1,0), (0,0) gives 2 and is clockwise; reversed, it gives -2. The
// casts to double come before the arithmetic, which could overflow 32 bits.
bool isClockwise(const Chain &ring)
{
    double sum = 0;
    for (std::size_t i = 1; i < ring.size(); ++i)
        sum += (double(ring[i].x) - ring[i - 1].x) * (double(ring[i].y) + ring[i - 1].y);
    return sum > 0;
}

/// The chains of a line or an area: rings closed, and with the area on their right.
std::vector<Chain> chainsOf(const Feature &feature)
{
    std::vector<Chain> chains;
    if (feature.primitive == Primitive::Point)
        return chains;
    for (const Path &path : feature.paths) {
        Chain &chain = chains.emplace_back();
        std::ranges::transform(path, std::back_inserter(chain), vertexOf);
        if (path.size() < 2)
            throw std::invalid_argument(feature.objectClass + " has too few points");
        if (feature.primitive == Primitive::Area) {
            // Closing comes first because isClockwise needs the last side. If the path already
            // ends on its first point, the extra copy goes in the erase below.
            chain.push_back(chain.front());
            // The size is 1 only during the first ring, the outer boundary, which has to run
            // clockwise. Later rings are holes and run the other way.
            if (isClockwise(chain) != (chains.size() == 1))
                std::ranges::reverse(chain);
        }
        // Neighbouring points can round to the same vertex. Left in, they would make a vertex its
        // own neighbour in the EdgeGraph and turn it into a needless node.
        chain.erase(std::unique(chain.begin(), chain.end()), chain.end());
    }
    return chains;
}

Field &append(Field &field, Vertex vertex)
{
    // Latitude goes first, as in YCOO!XCOO. Negative values become two's complement, which suits
    // the signed b24 format.
    return field.u32(vertex.y).u32(vertex.x);
}

/// Encodes one file. Vector records are numbered on from those of the cell's earlier files.
class FileEncoder
{
public:
    FileEncoder(const CellBuilder::Issue &issue, unsigned &lastVectorId) : m_issue(issue), m_lastVectorId(lastVectorId)
    {
        // A vertex may become a node because of a later feature that branches off there, so this
        // loop has to finish before addFeature traces anything.
        for (const Feature &feature : issue.features) {
            for (const Chain &chain : chainsOf(feature))
                m_graph.announce(chain);
        }
        for (const Feature &feature : issue.features)
            addFeature(feature);
    }

    CellFile file(const CellHeader &header, std::size_t update) const
    {
        const std::string name = header.name + '.' + iso8211::padded(update, 3);
        std::vector<Record> records{{identification(header, name, update), structure()}};
        if (update == 0)
            records.push_back({parameters(header)});
        // Nodes come before the edges that point to them, and edges before the features, whatever
        // the order in which they were created.
        for (const RecordName kind : {IsolatedNode, ConnectedNode, Edge, FeatureRecord})
            records.insert(records.end(), m_records.at(kind).begin(), m_records.at(kind).end());

        std::string bytes = iso8211::descriptiveRecord(kFields);
        unsigned number = 0;
        for (Record &record : records) {
            // A field without bytes stands for something the record lacks, such as attributes,
            // slaves or the inner points of a two-point edge.
            std::erase_if(record, [](const Field &field) { return field.bytes.empty(); });
            // This number counts all records of the file from 1 and is independent of the ids
            // inside the records.
            record.insert(record.begin(), Field("0001").u16(++number));
            bytes += iso8211::dataRecord(record);
        }
        return {name, bytes};
    }

private:
    using Record = std::vector<Field>;

    Field identification(const CellHeader &header, const std::string &name, std::size_t update) const
    {
        const unsigned newOrRevision = update == 0 ? 1 : 2;
        Field field("DSID");
        // INTU comes from the third character of the cell's name: '5' gives 5. A shorter name
        // makes at() throw.
        field.u8(DataSet).u32(1).u8(newOrRevision).u8(header.name.at(2) - '0').text(name);
        field.text(std::to_string(header.edition)).text(std::to_string(update));
        // The first date is blank in an update. It still takes its full width, since a fixed field
        // has no terminator to mark it as absent.
        field.fixed(update == 0 ? m_issue.date : std::string(m_issue.date.size(), ' ')).fixed(m_issue.date);
        field.fixed("03.1").u8(kEncProduct).text("").text("2.0").u8(newOrRevision);
        return field.u16(kUnknownAgency).text(header.title);
    }

    Field structure() const
    {
        // Objects whose class starts with M_ are counted as meta objects and the remainder as geo
        // objects, so the two counts add up to the number of features.
        const auto metaCount = std::ranges::count_if(
            m_issue.features, [](const Feature &feature) { return feature.objectClass.starts_with("M_"); });
        Field field("DSSI");
        field.u8(kChainNodeStructure).u8(kLatin1).u8(kLatin1);
        field.u32(metaCount).u32(0).u32(m_issue.features.size() - metaCount).u32(0);
        for (const RecordName kind : {IsolatedNode, ConnectedNode, Edge})
            field.u32(m_records.at(kind).size());
        return field.u32(0);
    }

    static Field parameters(const CellHeader &header)
    {
        Field field("DSPM");
        field.u8(Parameters).u32(1).u8(kWgs84).u8(kMeanHighWaterSprings).u8(kLowestAstronomicalTide).u32(header.scale);
        field.u8(kMetres).u8(kMetres).u8(kMetres).u8(kLatitudeLongitude);
        // Readers divide by these factors, so they must stay the ones that vertexOf and
        // addSoundings multiply by.
        return field.u32(kCoordinateFactor).u32(kSoundingFactor).text("");
    }

    void addFeature(const Feature &feature)
    {
        Field identifier("FRID");
        identifier.u8(FeatureRecord).u32(feature.id).u8(unsigned(feature.primitive)).u8(groupOf(feature));
        identifier.u16(codeOf("s57objectclasses.csv", feature.objectClass));
        identifier.u16(feature.version).u8(unsigned(feature.instruction));

        Field attributes("ATTF");
        Field national("NATF");
        for (const Attribute &attribute : feature.attributes) {
            const unsigned code = codeOf("s57attributes.csv", attribute.acronym);
            // Both bounds belong to the national range: 300 and 304 go to NATF, 299 and 305 to
            // ATTF.
            const bool isNational = code >= kFirstNationalAttribute && code <= kLastNationalAttribute;
            (isNational ? national : attributes).u16(code).text(attribute.value);
        }

        Field slaves("FFPT");
        // Agency, id and the final 1 repeat what the slave's own FOID holds, which is how the
        // pointer identifies it.
        for (const CellBuilder::FeatureId slave : feature.slaves)
            slaves.u16(kUnknownAgency).u32(slave).u16(1).u8(kSlaveRelation).text("");

        // spatialPointers adds vector records to m_records while this list is being built. That
        // leaves the reference to the feature list valid, because a std::map does not move its
        // elements.
        m_records[FeatureRecord].push_back({identifier, Field("FOID").u16(kUnknownAgency).u32(feature.id).u16(1),
                                            attributes, national, slaves, spatialPointers(feature)});
    }

    Field spatialPointers(const Feature &feature)
    {
        Field pointers("FSPT");
        // Only an inserted feature gets geometry here; for other instructions the empty field is
        // dropped in file().
        if (feature.instruction != CellBuilder::Instruction::Insert)
            return pointers;
        // A point feature refers to a single node record: one that holds all its soundings, or one
        // at the first point of its first path.
        if (feature.primitive == Primitive::Point) {
            const unsigned id = feature.paths.empty() ? addSoundings(feature.soundings)
                                                      : node(IsolatedNode, vertexOf(feature.paths[0][0]));
            return pointers.u8(IsolatedNode).u32(id).u8(kNotRelevant).u8(kNotRelevant).u8(kNotRelevant);
        }
        unsigned usage = feature.primitive == Primitive::Area ? Exterior : kNotRelevant;
        for (const Chain &chain : chainsOf(feature)) {
            // Two areas on either side of a boundary refer to the same edge number, one forward
            // and one in reverse, as both keep their area on the right.
            for (const EdgeGraph::Use use : m_graph.trace(chain))
                pointers.u8(Edge).u32(edge(use.edge)).u8(use.reversed ? Reverse : Forward).u8(usage).u8(kNotRelevant);
            usage = Interior;
        }
        return pointers;
    }

    unsigned addVector(RecordName kind, Record fields)
    {
        // Incrementing before use makes 1 the first id, which leaves 0 free to mean "not yet
        // written" in node() and edge().
        const unsigned id = ++m_lastVectorId;
        fields.insert(fields.begin(),
                      Field("VRID").u8(kind).u32(id).u16(1).u8(unsigned(CellBuilder::Instruction::Insert)));
        m_records[kind].push_back(std::move(fields));
        return id;
    }

    unsigned addSoundings(const std::vector<Sounding> &soundings)
    {
        Field points("SG3D");
        // Depths are stored in tenths of a metre: 12.34 m becomes 123.
        for (const Sounding &sounding : soundings)
            append(points, vertexOf(sounding.position)).u32(std::lround(sounding.depthM * kSoundingFactor));
        return addVector(IsolatedNode, {points});
    }

    unsigned node(RecordName kind, Vertex vertex)
    {
        // The kind is part of the key, so an isolated and a connected node at one position are
        // separate records. A new entry starts at 0 and is filled through the reference.
        unsigned &id = m_nodeIds[{kind, vertex}];
        if (id == 0) {
            Field point("SG2D");
            id = addVector(kind, {append(point, vertex)});
        }
        return id;
    }

    // Writes an edge on its first use and returns the same id afterwards. Its end nodes are
    // written first, so their ids exist when the pointers are made.
    unsigned edge(std::size_t index)
    {
        unsigned &id = m_edgeIds[index];
        if (id != 0)
            return id;
        const Chain &chain = m_graph.edges()[index];
        Field ends("VRPT");
        // On a closed edge both ends are the same vertex, and node() returns one id for both.
        for (const auto &[vertex, end] : {std::pair(chain.front(), Beginning), std::pair(chain.back(), End)}) {
            ends.u8(ConnectedNode).u32(node(ConnectedNode, vertex));
            ends.u8(kNotRelevant).u8(kNotRelevant).u8(end).u8(kNotRelevant);
        }
        Field inner("SG2D");
        // The ends are left out, as their nodes hold them: A, B, C, D stores only B and C.
        for (std::size_t i = 1; i + 1 < chain.size(); ++i)
            append(inner, chain[i]);
        return id = addVector(Edge, {ends, inner});
    }

    const CellBuilder::Issue &m_issue;
    // Refers to the counter in encodeCell, so that an update does not reuse the ids of earlier
    // files.
    unsigned &m_lastVectorId;
    EdgeGraph m_graph;
    std::map<std::pair<RecordName, Vertex>, unsigned> m_nodeIds;
    std::map<std::size_t, unsigned> m_edgeIds;
    // Each kind is present from the start, so at() in the const methods finds an empty list
    // instead of throwing.
    std::map<RecordName, std::vector<Record>> m_records{
        {IsolatedNode, {}}, {ConnectedNode, {}}, {Edge, {}}, {FeatureRecord, {}}};
};

} // namespace

std::vector<CellFile> encodeCell(const CellHeader &header, const std::vector<CellBuilder::Issue> &issues)
{
    std::vector<CellFile> files;
    unsigned lastVectorId = 0;
    for (const CellBuilder::Issue &issue : issues)
        files.push_back(FileEncoder(issue, lastVectorId).file(header, files.size()));
    return files;
}

} // namespace host::demo
