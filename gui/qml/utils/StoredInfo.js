// Reading what saveInfo stored. Within the run that stored a value the server answers it in its
// JSON type (false, 5); after a restart in its text form ("false", "5"). The window compares
// stored values only as text, so that both forms read alike and a stored "false" is never
// taken for true.
.pragma library

// Whether a saveInfo reply is an answer (code 0), not a failure.
function answered(reply) {
    return reply !== "error" && reply !== null && typeof reply === "object" && reply.code === 0;
}

// The stored value of a saveInfo "read" reply as text; `none` when the read failed or nothing
// is stored (no value, null or empty text).
function text(reply, none) {
    if (!answered(reply) || !reply.data || reply.data.value === undefined
            || reply.data.value === null) {
        return none;
    }
    var value = reply.data.value;
    var stored = typeof value === "object" ? JSON.stringify(value) : String(value);
    return stored === "" ? none : stored;
}

// A stored yes/no: true only for true and "true", whatever form it comes back in.
function flag(reply) {
    return text(reply, "") === "true";
}
