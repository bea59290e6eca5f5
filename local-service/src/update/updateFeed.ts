import { generateSigningKey, signMinisign, type SigningKey } from './minisign';

/** One published release: the package as served and the signature the feed announces. */
export interface Release {
  version: string;
  notes: string;
  pubDate: string;
  /** The bytes served for download. */
  served: Buffer;
  signature: string;
}

export interface ReleaseSpec {
  version: string;
  notes?: string;
  pubDate?: string;
  package: Buffer;
  /** Serve other bytes than the signed ones (the signature then fails to verify). */
  tamper?: boolean;
}

/** The update feed: one current release (or none), signed with the key made at start. */
export class UpdateFeed {
  readonly key: SigningKey = generateSigningKey();
  private current: Release | undefined;

  publish(spec: ReleaseSpec): Release {
    const signature = signMinisign(spec.package, this.key, `timestamp:${Math.floor(Date.now() / 1000)}\tfile:vorn-${spec.version}`);
    const served = Buffer.from(spec.package);
    if (spec.tamper) served[served.length - 1] ^= 0xff;
    this.current = {
      version: spec.version,
      notes: spec.notes ?? '',
      pubDate: spec.pubDate ?? new Date().toISOString(),
      served,
      signature,
    };
    return this.current;
  }

  release(): Release | undefined {
    return this.current;
  }

  clear(): void {
    this.current = undefined;
  }
}
