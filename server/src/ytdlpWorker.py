"""A long-lived yt-dlp for tovmar's metadata queries.

Started as `python3 ytdlpWorker.py YTDLP`, where YTDLP is the yt-dlp of the program folder: a
zip application is put first on the import path, a Python script leaves the interpreter's own
yt_dlp module (Debian's). The worker imports yt-dlp once, runs one query of every kind of link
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
import io
import json
import os
import signal
import sys
import threading
import time
import zipfile


class RequestTimedOut(BaseException):
    """Raised by the timer signal; not an Exception, so yt-dlp's handlers let it pass."""


def on_timer(signum, frame):
    raise RequestTimedOut()


def import_ytdlp(path):
    if path and os.path.isfile(path) and zipfile.is_zipfile(path):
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
    contexts = {}

    def shared_https_handler(params, **kwargs):
        if params.get('client_certificate'):
            return make_https(params, **kwargs)
        key = (bool(params.get('nocheckcertificate')), bool(params.get('legacyserverconnect')),
               tuple(sorted(params.get('compat_opts') or ())))
        context = contexts.get(key)
        if context is None:
            handler = make_https(params, **kwargs)
            contexts[key] = handler._context
            return handler
        return YoutubeDLHTTPSHandler(params, context=context, **kwargs)

    ydl_module.make_HTTPS_handler = shared_https_handler

    add_defaults = ydl_module.YoutubeDL.add_default_info_extractors
    lists = {}

    def shared_extractor_list(self):
        key = tuple(self.params.get('allowed_extractors', ['default']))
        kept = lists.get(key)
        if kept is None:
            add_defaults(self)
            # The classes in order; the one instance among them ("end") is made anew.
            lists[key] = [ie for ie in self._ies.values() if isinstance(ie, type)]
            return
        for ie in kept:
            self.add_info_extractor(ie)
        self.add_info_extractor(ydl_module.UnsupportedURLIE())

    ydl_module.YoutubeDL.add_default_info_extractors = shared_extractor_list


def print_only_what_is_asked(yt_dlp):
    """For each video yt-dlp renders its format, thumbnail and subtitle tables for --print before
    it looks whether anything is to be printed (about 1 ms a video, 0.12 s of a page of 100).
    Nothing is rendered when nothing is asked for; what is printed stays the same."""
    ydl_class = sys.modules["yt_dlp.YoutubeDL"].YoutubeDL
    forceprint = getattr(ydl_class, '_forceprint', None)
    if forceprint is None:
        return

    def print_if_asked(self, key, *args, **kwargs):
        asked = [self.params.get('forceprint'), self.params.get('print_to_file')]
        if all(isinstance(a, dict) for a in asked) and not any(a.get(key) for a in asked):
            return None
        return forceprint(self, key, *args, **kwargs)

    ydl_class._forceprint = print_if_asked


def read_config_files_as_the_command_line(yt_dlp):
    """parse_options(args) skips the configuration files when it is handed the arguments; the
    command line reads them unless told --ignore-config. The worker reads them the same way."""
    parse = yt_dlp.parseOpts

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
    thread = threading.Thread(target=server.serve_forever, daemon=True)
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

    try:
        yt_dlp = import_ytdlp(sys.argv[1] if len(sys.argv) > 1 else '')
    except Exception as e:
        send({'ready': False, 'reason': f'{type(e).__name__}: {e}'})
        return 1
    keep_start_up_work(yt_dlp)
    print_only_what_is_asked(yt_dlp)
    read_config_files_as_the_command_line(yt_dlp)
    warm_up(yt_dlp)
    # What start-up made lives as long as the worker: the collector need not walk it again.
    gc.collect()
    gc.freeze()
    version = getattr(getattr(yt_dlp, 'version', None), '__version__', '')
    send({'ready': True, 'version': version, 'pid': os.getpid(),
          'readyMs': round((time.monotonic() - started) * 1000, 1)})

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
