#!/usr/bin/env bash
# Installs what is missing, builds, writes the sample model as a local payload and reads it back:
# from disk, and over HTTPS from a service on this machine, which needs no account.
source "$(dirname "$0")/common.sh"

build release write_exchange read_exchange serve_exchange kvx_loopback_resolver >&2

bin=build/release/bin
sample=build/release/demo
rm -rf "$sample"

echo "== Writing the sample to $sample"
"$bin/write_exchange" "$sample"

echo "== Reading it from disk"
"$bin/read_exchange" "$sample/output.payload.json"

url='https://api.kvx.example/exchange/v1/exchanges?filters=attribute.exchangeFileUrn==urn:sample'
echo "== Reading it over HTTPS from $url"
# The server passes on its port and, in SSL_CERT_FILE, its certificate. The resolver leads to that port.
"$bin/serve_exchange" "$sample" \
    env LD_PRELOAD="$bin/libkvx_loopback_resolver.so" vorla_client_id_prod=demo vorla_client_secret_prod=demo \
    "$bin/read_exchange" "$url"
