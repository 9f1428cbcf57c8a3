.pragma library

// The patterns of IPv4 texts.

const octet = "(25[0-5]|2[0-4][0-9]|[01]?[0-9]?[0-9])";
const dotted = octet + "(\\." + octet + "){3}";
const lastMaskOctet = "(254|252|248|240|224|192|128|0)";

function whole(pattern) {
    return new RegExp("^(" + pattern + ")$");
}

const address = whole(dotted);
const optionalAddress = whole("(" + dotted + ")?");
const upToTwoAddresses = whole("(" + dotted + "(," + dotted + ")?)?");
const netmask = whole(["255\\.255\\.255\\.(255|X)", "255\\.255\\.X\\.0", "255\\.X\\.0\\.0", "X\\.0\\.0\\.0"]
                      .join("|").replace(/X/g, lastMaskOctet));
