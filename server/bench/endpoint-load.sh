#!/usr/bin/env bash
# getSetting under load: 32 keep-alive clients for a fixed time, tovmar and nginx side by side in
# one run, nginx serving the same reply bytes from a file. Prints requests per second and p99.
# Usage: endpoint-load.sh <build folder with bin/tovmar> [seconds per run] [rounds]
set -euo pipefail
bin="$1/bin"
seconds="${2:-10}"
work=$(mktemp -d)
chmod 755 "$work"  # nginx workers run as another user
trap 'kill $(jobs -p) 2>/dev/null || true; [ -f "$work/nginx.pid" ] && kill "$(cat "$work/nginx.pid" 2>/dev/null)" 2>/dev/null; rm -rf "$work"' EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

mkdir -p "$work/bin" "$work/data" "$work/home" "$work/www"
cp "$bin/tovmar" "$work/bin/tovmar"
cp "$bin/config.json" "$work/bin/config.json"
for tool in yt-dlp ffmpeg ffprobe; do ln -s "/usr/bin/$tool" "$work/bin/$tool"; done
port=$(free_port)
HOME="$work/home" TOVMAR_SHUTDOWN_COMMAND=/bin/true \
  "$work/bin/tovmar" -port="$port" -path="$work/data" -uuid=bench -debug=false > "$work/out.txt" 2>&1 &
for _ in $(seq 1 500); do grep -q ':\*port\*:' "$work/out.txt" && break; sleep 0.01; done
port=$(grep -o ':\*port\*:[0-9]*' "$work/out.txt" | cut -d: -f3)
sleep 1  # let the version probe finish
body='{"uuid":"bench","cmd":"getSetting"}'
curl -s -d "$body" "http://127.0.0.1:$port/" > "$work/www/reply.json"

nginx_port=$(free_port)
cat > "$work/nginx.conf" <<CONF
worker_processes auto;
daemon off;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/body;
  proxy_temp_path $work/proxy;
  fastcgi_temp_path $work/fastcgi;
  uwsgi_temp_path $work/uwsgi;
  scgi_temp_path $work/scgi;
  server {
    listen 127.0.0.1:$nginx_port;
    location / {
      root $work/www;
      default_type application/json;
      try_files /reply.json =404;
      error_page 405 =200 /reply.json;
    }
  }
}
CONF
nginx -c "$work/nginx.conf" &
for _ in $(seq 1 200); do curl -s "http://127.0.0.1:$nginx_port/" >/dev/null && break; sleep 0.01; done

cat > "$work/post.lua" <<LUA
wrk.method = "POST"
wrk.body = '$body'
wrk.headers["Content-Type"] = "application/json"
LUA
cmp <(curl -s -d "$body" "http://127.0.0.1:$nginx_port/") "$work/www/reply.json" || { echo "replies differ:"; cat "$work/www/reply.json"; cat "$work/nginx-error.log"; exit 1; }

run() {
  wrk -t4 -c32 -d"${seconds}s" --latency -s "$work/post.lua" "$1" > "$work/wrk.txt"
  rps=$(awk '/Requests\/sec/ {print $2}' "$work/wrk.txt")
  p99=$(awk '$1 == "99%" {print $2}' "$work/wrk.txt")
  echo "$rps $p99"
}
rounds="${3:-3}"
t_all=(); n_all=()
for _ in $(seq 1 "$rounds"); do  # interleaved, so that both see the same machine load
  t_all+=("$(run "http://127.0.0.1:$port/")")
  n_all+=("$(run "http://127.0.0.1:$nginx_port/")")
done
median() { python3 -c "import sys,statistics; v=[float(x.rstrip('ms').replace('u','e-3')) for x in sys.argv[1:]]; print(f'{statistics.median(v):.2f}')" "$@"; }
t_rps=$(median $(printf '%s\n' "${t_all[@]}" | cut -d' ' -f1)); n_rps=$(median $(printf '%s\n' "${n_all[@]}" | cut -d' ' -f1))
t_p99=$(median $(printf '%s\n' "${t_all[@]}" | cut -d' ' -f2)); n_p99=$(median $(printf '%s\n' "${n_all[@]}" | cut -d' ' -f2))
ratio=$(python3 -c "print(f'{$t_rps / $n_rps:.2f}')")
echo "getSetting, 32 keep-alive clients, ${seconds} s per run, $rounds interleaved rounds, medians:"
echo "  tovmar: $t_rps requests/s, p99 $t_p99 ms"
echo "  nginx : $n_rps requests/s, p99 $n_p99 ms (same reply bytes from a file, one worker per core)"
echo "  ratio tovmar/nginx: $ratio; target: >= 0.5, tovmar p99 < 5 ms"
