/*
 * Names the chart's colours by token, so that drawings can be kept when the palette changes and
 * colourOf() finds the actual colour later. The settings cast a stored number straight to Palette
 * and take Night as the highest one, so new palettes affect that range check too.
 */
#pragma once

#include <QColor>

namespace host {

/// In the order of the display parameter's values.
enum class Palette { Day, Dusk, Night };

/// The IHO's colour tokens.
enum class Colour : quint8 {
    NODTA,
    CURSR,
    CHBLK,
    CHGRD,
    CHGRF,
    CHRED,
    CHGRN,
    CHYLW,
    CHMGD,
    CHMGF,
    CHBRN,
    CHWHT,
    SCLBR,
    CHCOR,
    LITRD,
    LITGN,
    LITYW,
    ISDNG,
    DNGHL,
    TRFCD,
    TRFCF,
    LANDA,
    LANDF,
    CSTLN,
    SNDG1,
    SNDG2,
    DEPSC,
    DEPCN,
    DEPDW,
    DEPMD,
    DEPMS,
    DEPVS,
    DEPIT,
    RADHI,
    RADLO,
    ARPAT,
    NINFO,
    RESBL,
    ADINF,
    RESGR,
    SHIPS,
    PSTRK,
    SYTRK,
    PLRTE,
    APLRT,
    UINFD,
    UINFF,
    UIBCK,
    UIAFD,
    UINFR,
    UINFG,
    UINFO,
    UINFB,
    UINFM,
    UIBDR,
    UIAFF,
    OUTLW,
    OUTLL,
    RES01,
    RES02,
    RES03,
    BKAJ1,
    BKAJ2,
    MARBL,
    MARCY,
    MARMG,
    MARWH,
};

QColor colourOf(Colour token, Palette palette);

} // namespace host
