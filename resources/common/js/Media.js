.pragma library

// Where a path lies, for the operator: the medium's name and the rest of the path on it. `media` are the mount
// points of the removable media; a path on none of them is shown as it is.
function shownPath(path, media) {
    for (const medium of Array.from(media || [])) {
        if (path === medium || path.startsWith(medium + "/")) {
            const name = medium.substring(medium.lastIndexOf("/") + 1);
            const rest = path.substring(medium.length + 1);
            return rest === "" ? name : name + " › " + rest;
        }
    }
    return path;
}

// The media as the model of a combo box: the name to show in "text", the path in "path".
function choices(media) {
    const all = Array.from(media || []);
    return all.map(medium => ({ text: shownPath(medium, all), path: medium }));
}
