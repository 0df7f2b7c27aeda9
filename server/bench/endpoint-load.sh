#!/usr/bin/env bash
# getSetting under load: 32 keep-alive clients for a fixed time, tovmar and nginx side by side in
# one run, nginx serving the same reply bytes from a file. Prints requests per second and p99.
# With BASELINE set to another build folder, that build's tovmar runs in the same rounds too.
# Usage: [BASELINE=<build folder>] endpoint-load.sh <build folder with bin/tovmar> [seconds per run] [rounds]
set -euo pipefail
bin="$1/bin"
seconds="${2:-10}"
baseline="${BASELINE:-}"
work=$(mktemp -d)
chmod 755 "$work"  # nginx workers run as another user
trap 'kill $(jobs -p) $(cat "$work"/*/pid 2>/dev/null) 2>/dev/null || true; [ -f "$work/nginx.pid" ] && kill "$(cat "$work/nginx.pid" 2>/dev/null)" 2>/dev/null; rm -rf "$work"' EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

mkdir -p "$work/data" "$work/www"
# Starts the tovmar of build folder $1 in a sandbox named $2 and prints its port.
start_tovmar() {
  local sandbox="$work/$2"
  mkdir -p "$sandbox/bin" "$sandbox/data" "$sandbox/home"
  cp "$1/bin/tovmar" "$sandbox/bin/tovmar"
  cp "$1/bin/config.json" "$sandbox/bin/config.json"
  for tool in yt-dlp ffmpeg ffprobe; do ln -s "/usr/bin/$tool" "$sandbox/bin/$tool"; done
  HOME="$sandbox/home" TOVMAR_SHUTDOWN_COMMAND=/bin/true \
    "$sandbox/bin/tovmar" -port="$(free_port)" -path="$sandbox/data" -uuid=bench -debug=false > "$sandbox/out.txt" 2>&1 &
  echo $! > "$sandbox/pid"
  for _ in $(seq 1 500); do grep -q ':\*port\*:' "$sandbox/out.txt" && break; sleep 0.01; done
  grep -o ':\*port\*:[0-9]*' "$sandbox/out.txt" | cut -d: -f3
}
port=$(start_tovmar "$1" this)
base_port=""
[ -n "$baseline" ] && base_port=$(start_tovmar "$baseline" baseline)
sleep 1  # let the version probes finish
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
t_all=(); n_all=(); b_all=()
for _ in $(seq 1 "$rounds"); do  # interleaved, so that all see the same machine load
  t_all+=("$(run "http://127.0.0.1:$port/")")
  [ -n "$base_port" ] && b_all+=("$(run "http://127.0.0.1:$base_port/")")
  n_all+=("$(run "http://127.0.0.1:$nginx_port/")")
done
median() { python3 -c "import sys,statistics; v=[float(x[:-2])*1000 if x.endswith('ms') else float(x[:-2]) if x.endswith('us') else float(x[:-1])*1e6 if x.endswith('s') else float(x) for x in sys.argv[1:]]; print(f'{statistics.median(v):.2f}')" "$@"; }
med_rps() { median $(printf '%s\n' "$@" | cut -d' ' -f1); }
med_p99_ms() { python3 -c "print(f'{$(median $(printf '%s\n' "$@" | cut -d' ' -f2)) / 1000:.2f}')"; }
t_rps=$(med_rps "${t_all[@]}"); n_rps=$(med_rps "${n_all[@]}")
t_p99=$(med_p99_ms "${t_all[@]}"); n_p99=$(med_p99_ms "${n_all[@]}")
ratio=$(python3 -c "print(f'{$t_rps / $n_rps:.2f}')")
echo "getSetting, 32 keep-alive clients, ${seconds} s per run, $rounds interleaved rounds, medians:"
echo "  tovmar ($1): $t_rps requests/s, p99 $t_p99 ms, ratio to nginx $ratio"
if [ -n "$base_port" ]; then
  b_rps=$(med_rps "${b_all[@]}"); b_p99=$(med_p99_ms "${b_all[@]}")
  b_ratio=$(python3 -c "print(f'{$b_rps / $n_rps:.2f}')")
  echo "  tovmar ($baseline): $b_rps requests/s, p99 $b_p99 ms, ratio to nginx $b_ratio"
fi
echo "  nginx : $n_rps requests/s, p99 $n_p99 ms (same reply bytes from a file, one worker per core)"
echo "  target: tovmar/nginx >= 0.7, tovmar p99 < 2 ms"
