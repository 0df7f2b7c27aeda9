"""A long-lived yt-dlp for tovmar's metadata queries.

Started as `python3 ytdlpWorker.py YTDLP [PATTERNS]`, where YTDLP is the yt-dlp of the program
folder: a zip application is put first on the import path, a Python script leaves the
interpreter's own yt_dlp module (Debian's). PATTERNS is a file where the compiled regular
expressions are kept from one start to the next (see PatternStore). The worker imports yt-dlp once, runs one query of every kind of link
it answers (a direct file and a page, served on loopback) so that the extractor list, the URL
patterns and the embed scan are ready, and then writes one line: {"ready": true, ...}.

Then it answers one request per line on standard input, each a JSON object
  {"args": [command-line arguments], "limitMs": N}
with one JSON line
  {"status": EXIT STATUS, "output": "what yt-dlp printed, standard output and error merged"}
or {"status": -1, "timedOut": true, "output": ...} when the request ran past its limit.
The arguments are read exactly as the command line reads them, configuration files included
(unless the arguments say --ignore-config). Every request gets a YoutubeDL object of its own: cookies and
proxy are read when it is made, so nothing of one request reaches the next. At the end of
standard input the worker ends.
"""

import gc
import hashlib
import io
import json
import marshal
import os
import re
import signal
import sys
import threading
import time
import zipfile


class RequestTimedOut(BaseException):
    """Raised by the timer signal; not an Exception, so yt-dlp's handlers let it pass."""


def on_timer(signum, frame):
    raise RequestTimedOut()


def parameters(function):
    """The names of a function's parameters, or None when it has no readable signature."""
    import inspect
    try:
        return list(inspect.signature(function).parameters)
    except (TypeError, ValueError):
        return None


class LooksDifferent(Exception):
    """What a change below would replace is missing or has another form: it is left as it is."""


def expect(condition):
    if not condition:
        raise LooksDifferent()


def apply_changes(changes, *args):
    """Applies each change that finds what it replaces as it expects it; the names of those
    applied. A change first looks everything up and then replaces, so one that fails replaces
    nothing, and yt-dlp then works unchanged in that respect."""
    applied = []
    for change in changes:
        try:
            change(*args)
            applied.append(change.__name__)
        except Exception:
            pass
    return applied


def import_ytdlp(path):
    if path and path not in sys.path and os.path.isfile(path) and zipfile.is_zipfile(path):
        sys.path.insert(0, path)
    import yt_dlp  # noqa: F401 (the import is the point)
    return yt_dlp


def keep_start_up_work(yt_dlp):
    """A YoutubeDL made per request would build its extractor list and load the certificate
    store again each time (about 0.1 s). Both depend on few options: they are made once per
    set of those options and shared, as yt-dlp shares them within one process."""
    ydl_module = sys.modules["yt_dlp.YoutubeDL"]  # the module, not the class of that name
    from yt_dlp.utils import YoutubeDLHTTPSHandler

    make_https = ydl_module.make_HTTPS_handler
    add_defaults = ydl_module.YoutubeDL.add_default_info_extractors
    expect(parameters(make_https) == ['params', 'kwargs'])
    expect(parameters(add_defaults) == ['self'])
    expect(parameters(ydl_module.YoutubeDL.add_info_extractor) == ['self', 'ie'])
    expect(isinstance(getattr(ydl_module, 'UnsupportedURLIE', None), type))
    contexts = {}

    def shared_https_handler(params, **kwargs):
        if params.get('client_certificate'):
            return make_https(params, **kwargs)
        key = (bool(params.get('nocheckcertificate')), bool(params.get('legacyserverconnect')),
               tuple(sorted(params.get('compat_opts') or ())))
        context = contexts.get(key)
        if context is None:
            handler = make_https(params, **kwargs)
            if getattr(handler, '_context', None) is not None:
                contexts[key] = handler._context
            return handler
        return YoutubeDLHTTPSHandler(params, context=context, **kwargs)

    lists = {}

    def shared_extractor_list(self):
        key = tuple(self.params.get('allowed_extractors', ['default']))
        kept = lists.get(key)
        if kept is None:
            add_defaults(self)
            # The classes by their keys, in order (add_info_extractor does no more for a
            # class); the one instance among them ("end") is made anew.
            lists[key] = {k: ie for k, ie in self._ies.items() if isinstance(ie, type)}
            return
        self._ies.update(kept)
        self.add_info_extractor(ydl_module.UnsupportedURLIE())

    ydl_module.make_HTTPS_handler = shared_https_handler
    ydl_module.YoutubeDL.add_default_info_extractors = shared_extractor_list


class PatternStore:
    """The compiled form of the regular expressions yt-dlp uses, kept in a file between runs.

    Compiling the URL patterns of every extractor and the patterns of the embed scan is most
    of a worker's start (about 0.4 s). The compiled form (the code list `re` hands to `_sre`)
    depends only on the pattern, its flags and the Python that made it, so it is read back from
    the file of an earlier run made by the same Python and the same yt-dlp files. A pattern not
    in the file is compiled as usual and added to it."""

    def __init__(self, path, stamp):
        import _sre
        from re import _compiler, _parser  # Python 3.11 and later; an ImportError before
        expect(parameters(_compiler.compile) == ['p', 'flags'])
        expect(callable(getattr(_compiler, '_code', None)) and callable(_parser.parse))
        self.path = path
        self.stamp = stamp
        self.kept = {}
        self.used = set()
        self.added = 0
        self._sre = _sre
        self._compiler = _compiler
        self._parser = _parser
        self._compile = _compiler.compile
        self.read()

    def read(self):
        try:
            with open(self.path, 'rb') as f:
                data = f.read()
            digest, body = data[:32], data[32:]
            if hashlib.sha256(body).digest() != digest:
                return
            stamp, kept = marshal.loads(body)
            if stamp == self.stamp and isinstance(kept, dict):
                self.kept = kept
        except (OSError, ValueError, EOFError, TypeError):
            pass

    def write(self):
        """Keeps the patterns of this start, when many were not kept yet (a first start, another
        yt-dlp); a few made anew each start (some are built from a set's order) are not worth
        the write."""
        if not self.path or self.added * 20 < len(self.used):
            return
        try:
            kept = {key: self.kept[key] for key in self.used}
            body = marshal.dumps((self.stamp, kept))
            temp = f'{self.path}.{os.getpid()}.tmp'
            with open(temp, 'wb') as f:
                f.write(hashlib.sha256(body).digest() + body)
            os.replace(temp, self.path)
            self.added = 0
        except (OSError, ValueError):
            pass

    def compile(self, p, flags=0):
        if not isinstance(p, (str, bytes)) or flags & self._compiler.SRE_FLAG_DEBUG:
            return self._compile(p, flags)
        key = (p, flags)
        self.used.add(key)
        entry = self.kept.get(key)
        if entry is None:
            parsed = self._parser.parse(p, flags)
            code = self._compiler._code(parsed, flags)
            groupindex = parsed.state.groupdict
            indexgroup = [None] * parsed.state.groups
            for name, index in groupindex.items():
                indexgroup[index] = name
            # Plain numbers: a flag of the enum type among them cannot be kept in the file.
            entry = (int(flags | parsed.state.flags), [int(c) for c in code],
                     parsed.state.groups - 1, dict(groupindex), tuple(indexgroup))
            self.kept[key] = entry
            self.added += 1
        final_flags, code, groups, groupindex, indexgroup = entry
        return self._sre.compile(p, final_flags, code, groups, groupindex, indexgroup)

    def install(self):
        # The compiled form must behave as the usual one, or the store stays out.
        probe = r'(?P<scheme>https?)://(?:www\.)?(?P<host>[^/]+)/(?P<id>\d+)(?:\?|$)'
        mine = self.compile(probe, 0)
        usual = self._compile(probe, 0)
        link = 'https://www.example.com/123?x'
        expect(mine.groupindex == usual.groupindex and mine.flags == usual.flags
               and mine.match(link).groupdict() == usual.match(link).groupdict()
               and mine.match('ftp://x/1') is None)
        self.kept.pop((probe, 0), None)
        self.used.discard((probe, 0))
        self._compiler.compile = self.compile

    def uninstall(self):
        """After the start: what is compiled later is compiled as usual, and the kept forms
        (a few MiB) are let go."""
        self._compiler.compile = self._compile
        self.kept = {}
        self.used = set()


def pattern_stamp():
    """What the compiled patterns depend on: this Python's regular expression engine and the
    files of the yt-dlp that is imported (found, not yet imported)."""
    import _sre
    import importlib.util
    module = importlib.util.find_spec('yt_dlp')
    origin = (module.origin or '') if module else ''
    here = os.path.dirname(origin)
    files = []
    for name in ('extractor/lazy_extractors.py', 'extractor/_extractors.py', 'version.py'):
        try:
            st = os.stat(os.path.join(here, name))
            files.append((name, st.st_size, st.st_mtime_ns))
        except OSError:
            files.append((name, -1, -1))
    if not os.path.isfile(origin):
        # A zip application: its own file stands for the files inside it.
        archive = next((p for p in sys.path if p and origin.startswith(p + os.sep)), '')
        try:
            st = os.stat(archive)
            files.append((archive, st.st_size, st.st_mtime_ns))
        except OSError:
            files.append((archive, -1, -1))
    return (sys.version, _sre.MAGIC, origin, tuple(files))


def print_only_what_is_asked(yt_dlp):
    """YoutubeDL._forceprint renders the format, thumbnail and subtitle tables of every video
    before it looks for a --print template that would use them; without one it prints nothing,
    so the tables need not be made (a few milliseconds a query)."""
    ydl_class = yt_dlp.YoutubeDL
    forceprint = ydl_class._forceprint
    expect(parameters(forceprint) == ['self', 'key', 'info_dict'])

    def _forceprint(self, key, info_dict):
        if (not self.params.get('forceprint', {}).get(key)
                and not self.params.get('print_to_file', {}).get(key)):
            return
        return forceprint(self, key, info_dict)

    ydl_class._forceprint = _forceprint


def skip_scans_that_find_nothing(yt_dlp):
    """The embed scan of a page asks every extractor (about 1,800) for the videos it finds in
    the page; most have no embed patterns and no scan of their own, and find nothing. Once the
    warm-up has loaded them, each lazy extractor answers for itself: nothing at once where its
    extractor would find nothing, else its extractor's scan, as before."""
    from yt_dlp.extractor import extractors
    from yt_dlp.extractor.common import InfoExtractor
    lazy = sys.modules.get('yt_dlp.extractor.lazy_extractors')
    expect(getattr(extractors, '_LAZY_LOADER', False) and lazy is not None)
    base = {name: getattr(InfoExtractor, name).__func__
            for name in ('extract_from_webpage', '_extract_from_webpage', '_extract_embed_urls')}
    expect(parameters(base['extract_from_webpage']) == ['cls', 'ydl', 'url', 'webpage'])
    expect(isinstance(getattr(InfoExtractor, '_EMBED_REGEX', None), (list, tuple)))

    def finds_nothing(cls, ydl, url, webpage):
        return iter(())

    def scan_of_its_extractor(cls, ydl, url, webpage):
        return cls.real_class.extract_from_webpage(ydl, url, webpage)

    for cls in extractors._ALL_CLASSES:
        if (not isinstance(cls, type) or not issubclass(cls, lazy.LazyLoadExtractor)
                or 'extract_from_webpage' in cls.__dict__):
            continue
        real = cls.__dict__.get('_real_class')
        empty = (real is not None and not real._EMBED_REGEX
                 and all(getattr(getattr(real, name), '__func__', None) is func
                         for name, func in base.items()))
        # Every class gets its own answer: a lazy class inherits from lazy classes, and one
        # that finds something must not take its parent's "nothing".
        cls.extract_from_webpage = classmethod(finds_nothing if empty else scan_of_its_extractor)


def match_links_directly(yt_dlp):
    """yt-dlp finds the extractor of a link by asking every one in turn whether the link is its
    own: two class calls and the pattern's match each, about 1.6 ms for the ~1,800 that a link
    of an unknown site passes through, once per link of a page or feed. A lazy extractor that
    answers with its link pattern alone gets a call that matches that pattern at once."""
    from yt_dlp.extractor import extractors
    lazy = sys.modules.get('yt_dlp.extractor.lazy_extractors')
    expect(getattr(extractors, '_LAZY_LOADER', False) and lazy is not None)
    default = lazy.LazyLoadExtractor.suitable.__func__
    expect(parameters(default) == ['cls', 'url'])

    def matcher(match):
        def suitable(cls, url):
            return match(url) is not None
        return classmethod(suitable)

    def never(cls, url):
        return False

    for cls in extractors._ALL_CLASSES:
        if (not isinstance(cls, type) or not issubclass(cls, lazy.LazyLoadExtractor)
                or getattr(cls.suitable, '__func__', None) is not default):
            continue
        if cls._VALID_URL is False:
            cls.suitable = classmethod(never)
        elif isinstance(cls._VALID_URL, str):
            if '_VALID_URL_RE' not in cls.__dict__:
                cls._VALID_URL_RE = re.compile(cls._VALID_URL)
            cls.suitable = matcher(cls._VALID_URL_RE.match)


def read_config_files_as_the_command_line(yt_dlp):
    """parse_options(args) skips the configuration files when it is handed the arguments; the
    command line reads them unless told --ignore-config. The worker reads them the same way."""
    parse = yt_dlp.parseOpts
    expect(parameters(parse) == ['overrideArguments', 'ignore_config_files'])

    def parse_like_the_command_line(arguments=None, ignore_config_files='if_override'):
        return parse(arguments, ignore_config_files=False)

    yt_dlp.parseOpts = parse_like_the_command_line


class Merged(io.StringIO):
    """Standard output and error of one request, in the order written, as the pipe of the
    command line merges them."""

    def isatty(self):
        return False


def run(yt_dlp, args):
    """Runs the command line `args` as yt-dlp's main() would and returns its exit status."""
    from yt_dlp.utils import DownloadError, SameFileError, DownloadCancelled
    import optparse

    try:
        parser, opts, urls, ydl_opts = yt_dlp.parse_options(args)
        with yt_dlp.YoutubeDL(ydl_opts) as ydl:
            if not urls:
                parser.error('You must provide at least one URL.\n'
                             'Type yt-dlp --help to see a list of all options.')
            try:
                return ydl.download(urls) or 0
            except DownloadCancelled:
                ydl.to_screen('Aborting remaining downloads')
                return 101
    except DownloadError:
        return 1
    except SameFileError as e:
        sys.stderr.write(f'ERROR: {e}\n')
        return 1
    except optparse.OptParseError as e:
        sys.stderr.write(f'\n{e}\n')
        return 2
    except SystemExit as e:
        # parser.error() prints its message and exits.
        code = e.code
        if isinstance(code, int):
            return code
        if code is not None:
            sys.stderr.write(f'{code}\n')
        return 1


def serve_one(yt_dlp, request):
    args = [str(a) for a in request.get('args', [])]
    limit_ms = int(request.get('limitMs') or 0)
    merged = Merged()
    real_out, real_err = sys.stdout, sys.stderr
    sys.stdout = sys.stderr = merged
    status = -1
    timed_out = False
    try:
        if limit_ms > 0:
            signal.setitimer(signal.ITIMER_REAL, limit_ms / 1000.0)
        try:
            status = run(yt_dlp, args)
        finally:
            signal.setitimer(signal.ITIMER_REAL, 0)
    except RequestTimedOut:
        timed_out = True
    except Exception as e:  # a fault of yt-dlp itself: the command line would print a trace
        merged.write(f'ERROR: {type(e).__name__}: {e}\n')
        status = 1
    finally:
        sys.stdout, sys.stderr = real_out, real_err
    reply = {'status': status, 'output': merged.getvalue()}
    if timed_out:
        reply['timedOut'] = True
    return reply


def warm_up(yt_dlp):
    """One query of a direct file and one of a page with a video, on a loopback server."""
    import http.server

    page = (b'<!DOCTYPE html><html><head><title>w</title></head><body>'
            b'<video src="/w.mp4"></video></body></html>')

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            body, kind = (page, 'text/html') if self.path.startswith('/p') else (b'\0' * 64, 'video/mp4')
            self.send_response(200)
            self.send_header('Content-Type', kind)
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        do_HEAD = do_GET

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
    # A short poll: the server's end waits for it.
    thread = threading.Thread(target=server.serve_forever, args=(0.01,), daemon=True)
    thread.start()
    base = f'http://127.0.0.1:{server.server_address[1]}'
    try:
        for path in ('/w.mp4', '/p.html'):
            serve_one(yt_dlp, {'args': ['--no-warnings', '--ignore-no-formats-error', '--proxy', '',
                                        '-J', '--', base + path], 'limitMs': 20000})
    finally:
        server.shutdown()
        server.server_close()


def main():
    started = time.monotonic()
    # The protocol has the standard streams to itself: yt-dlp's own writes are collected per
    # request, and anything written below Python goes nowhere.
    proto_in = os.fdopen(os.dup(0), 'rb', buffering=0)
    proto_out = os.fdopen(os.dup(1), 'wb', buffering=0)
    devnull = os.open(os.devnull, os.O_RDWR)
    os.dup2(devnull, 0)
    os.dup2(devnull, 1)
    signal.signal(signal.SIGALRM, on_timer)

    def send(obj):
        proto_out.write(json.dumps(obj).encode('utf-8') + b'\n')

    # TOVMAR_YTDLP_WORKER_PLAIN=1 leaves yt-dlp as it is (the changes that only save time
    # are not made): what the tests compare the changed worker with.
    plain = os.environ.get('TOVMAR_YTDLP_WORKER_PLAIN') == '1'
    program = sys.argv[1] if len(sys.argv) > 1 else ''
    if program and os.path.isfile(program) and zipfile.is_zipfile(program):
        sys.path.insert(0, program)
    patterns = None
    if not plain:
        try:
            patterns = PatternStore(sys.argv[2] if len(sys.argv) > 2 else '', pattern_stamp())
            patterns.install()
        except Exception:  # another Python: its patterns are compiled as usual
            patterns = None
    try:
        yt_dlp = import_ytdlp(program)
    except Exception as e:
        send({'ready': False, 'reason': f'{type(e).__name__}: {e}'})
        return 1
    changed = apply_changes([read_config_files_as_the_command_line], yt_dlp)
    if not plain:
        changed += apply_changes([keep_start_up_work, print_only_what_is_asked], yt_dlp)
    try:
        warm_up(yt_dlp)
    except Exception:  # the worker is slower at its first queries, nothing more
        pass
    if not plain:
        # These need the extractors the warm-up loaded.
        changed += apply_changes([skip_scans_that_find_nothing, match_links_directly], yt_dlp)
    # What start-up made lives as long as the worker: the collector need not walk it again.
    gc.collect()
    gc.freeze()
    version = getattr(getattr(yt_dlp, 'version', None), '__version__', '')
    send({'ready': True, 'version': version, 'pid': os.getpid(),
          'readyMs': round((time.monotonic() - started) * 1000, 1),
          'changed': changed + (['PatternStore'] if patterns else [])})
    if patterns:
        # The patterns compiled for the first time, for the next start.
        patterns.write()
        patterns.uninstall()

    pending = b''
    while True:
        chunk = proto_in.read(65536)
        if not chunk:
            return 0
        pending += chunk
        while b'\n' in pending:
            line, pending = pending.split(b'\n', 1)
            if not line.strip():
                continue
            try:
                request = json.loads(line)
            except ValueError:
                send({'status': 2, 'output': 'ERROR: the request is not JSON\n'})
                continue
            send(serve_one(yt_dlp, request))
            # A YoutubeDL holds reference cycles; freeing them now keeps the memory flat.
            gc.collect()


if __name__ == '__main__':
    sys.exit(main())
