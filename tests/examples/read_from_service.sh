#!/usr/bin/env bash
# Checks read_exchange against the sample in ./gearbox. It runs as the command of serve_exchange.
# Usage: read_from_service.sh READ_EXCHANGE RESOLVER EXPECTED_OUTPUT
set -euo pipefail
program=$1 resolver=$2 expected=$3
url='https://staging.kvx.example/exchange-dev/v1/exchanges?filters=attribute.exchangeFileUrn==urn:sample'

# AddressSanitizer would insist on being loaded before the resolver.
export ASAN_OPTIONS=verify_asan_link_order=0 vorla_client_id=id vorla_client_secret=secret
read_exchange() { LD_PRELOAD=$resolver "$program" "$@"; }

rm -rf log && mkdir log
read_exchange "$url" --log log | diff - "$expected"
test -s log/exchange-1_statistics.log

read_exchange "$url" --since 1 | diff - <(echo "updated RootIFile")
objects=$(read_exchange "$url" --summary | sed -n 's/ objects$//p')
read_exchange "$url" --since 0 | grep -c '^updated ' | diff - <(echo "$objects")

# The production service has credentials of its own.
unset vorla_client_id_prod
diff <(read_exchange "${url/staging.kvx.example\/exchange-dev/api.kvx.example/exchange}" 2>&1 || echo "exit $?") - <<'END'
error: Cannot find vorla_client_id or vorla_client_secret in environment variables!
exit 1
END
